// The banker call. The server asks one seat after another whether it calls the banker, then names the banker;
// the round's tag rides along with every ask and the naming. The asked seat answers with its choice.
#pragma once

#include <cstddef>
#include <cstdint>

#include "wire/frame.h"

namespace tandrel::banker_call {

inline constexpr std::uint8_t kType = msg::kBankerCall;
inline constexpr std::size_t kStepAt = offset::kParam11;
inline constexpr std::size_t kRoundTagAt = offset::kRoundTag;

// Steps; any other step means nothing.
inline constexpr std::uint8_t kAsk = 0;
inline constexpr std::uint8_t kName = 1;

struct Message {
    std::uint8_t seat = 0;  // the seat bit asked or named
    std::uint8_t step = kAsk;
    std::uint32_t roundTag = 0;
    bool operator==(const Message&) const = default;
};

Message Read(const Frame& frame);
void Write(Frame& frame, const Message& message);

}  // namespace tandrel::banker_call

namespace tandrel::banker_choice {

inline constexpr std::uint8_t kType = msg::kBankerChoice;
inline constexpr std::size_t kChoiceAt = offset::kParam11;

inline constexpr std::uint8_t kDecline = 0;
inline constexpr std::uint8_t kCall = 1;

struct Message {
    std::uint8_t seat = 0;  // the sender's own seat bit
    std::uint8_t choice = kDecline;
    bool operator==(const Message&) const = default;
};

Message Read(const Frame& frame);
void Write(Frame& frame, const Message& message);

}  // namespace tandrel::banker_choice
