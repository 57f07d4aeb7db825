// This test program replaces the global allocation functions with ones that count while counting is on, so a
// test can show that a path allocates nothing.
#pragma once

#include <cstddef>

namespace tandrel::allocation {

void StartCounting();
// The number of allocations since StartCounting.
std::size_t StopCounting();

}  // namespace tandrel::allocation
