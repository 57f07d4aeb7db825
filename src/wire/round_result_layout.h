// Where the round result keeps its four entries: the seat bytes one after another, the other fields every 17
// bytes, the level bytes every 23 bytes, so the first level bytes fall inside later entries' amounts and extras.
// The client reads it and the reference table server writes it, so both take the places from here.
#pragma once

#include <cstddef>

namespace tandrel::round_result {

inline constexpr std::size_t kSeatAt = 16;
inline constexpr std::size_t kOutcomeAt = 20;
inline constexpr std::size_t kAmountAt = 21;
inline constexpr std::size_t kExtraAt = 29;
inline constexpr std::size_t kEntryStep = 17;
inline constexpr std::size_t kLevelAt = 38;
inline constexpr std::size_t kLevelStep = 23;

}  // namespace tandrel::round_result
