/*
 * Counts calls to the global operator new between StartCounting and StopCounting, with the single
 * and array forms sharing Allocate and each delete form ending in free, since the memory comes
 * from malloc.
 */
#include "counting_new.h"

#include <cstdlib>
#include <new>

namespace tandrel::allocation {
namespace {

bool counting = false;
std::size_t allocations = 0;

void* Allocate(std::size_t size) {
    if (counting) ++allocations;
    // malloc(0) may return null, which would throw here though nothing had failed, so an empty
    // request asks for one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

}  // namespace

void StartCounting() {
    allocations = 0;
    counting = true;
}

std::size_t StopCounting() {
    counting = false;
    return allocations;
}

}  // namespace tandrel::allocation

void* operator new(std::size_t size) { return tandrel::allocation::Allocate(size); }
void* operator new[](std::size_t size) { return tandrel::allocation::Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
