// Every message type client and server exchange, in one list: its direction, its name and its number in byte 3.
// The list is appended to and never reordered. Both directions use some numbers on purpose (3, 5, 7, 16, 18, 19,
// 24), so a number must be unique only within its direction; the check below makes a second use of a number in
// one direction a compile error. Each message's layout lives in its group's header (banker_messages.h,
// bet_messages.h, hand_messages.h, round_result_message.h, seat_info_message.h, seating_messages.h,
// session_messages.h, chat_message.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace tandrel {

enum class Direction { ToServer, ToClient };

// X(direction, name, number) for every message type.
#define TANDREL_MESSAGE_TYPES(X)     \
    X(ToClient, DealHand, 1)         \
    X(ToClient, BettingOpen, 2)      \
    X(ToClient, BankerCall, 3)       \
    X(ToClient, BetPlaced, 5)        \
    X(ToClient, HandShown, 7)        \
    X(ToClient, RoundResult, 9)      \
    X(ToClient, SeatStatus, 16)      \
    X(ToClient, LoginAnswer, 18)     \
    X(ToClient, ChatLine, 19)        \
    X(ToClient, SeatInfo, 20)        \
    X(ToClient, PlayerLeft, 21)      \
    X(ToClient, ServerNotice, 22)    \
    X(ToClient, PlayerReady, 23)     \
    X(ToClient, KeepAliveAnswer, 24) \
    X(ToClient, ReconnectAnswer, 29) \
    X(ToServer, BankerChoice, 3)     \
    X(ToServer, Bet, 5)              \
    X(ToServer, ShowHand, 7)         \
    X(ToServer, ReadyOrLeave, 16)    \
    X(ToServer, Login, 18)           \
    X(ToServer, Chat, 19)            \
    X(ToServer, KeepAlive, 24)       \
    X(ToServer, Relogin, 28)

// msg::kDealHand, msg::kBet ...: the type byte of each message. A name used twice fails here as a redefinition.
namespace msg {
#define TANDREL_TYPE_NUMBER(direction, name, number) inline constexpr std::uint8_t k##name = number;
TANDREL_MESSAGE_TYPES(TANDREL_TYPE_NUMBER)
#undef TANDREL_TYPE_NUMBER
}  // namespace msg

struct MessageType {
    Direction direction;
    std::uint8_t number;
};

inline constexpr MessageType kMessageTypes[] = {
#define TANDREL_TYPE_ENTRY(direction, name, number) {Direction::direction, number},
    TANDREL_MESSAGE_TYPES(TANDREL_TYPE_ENTRY)
#undef TANDREL_TYPE_ENTRY
};

// True when no two types of one direction share a number.
constexpr bool NumbersUniquePerDirection(std::span<const MessageType> types) {
    for (std::size_t i = 0; i < types.size(); ++i) {
        for (std::size_t k = i + 1; k < types.size(); ++k) {
            if (types[i].direction == types[k].direction && types[i].number == types[k].number) return false;
        }
    }
    return true;
}

static_assert(NumbersUniquePerDirection(kMessageTypes), "two message types of one direction share a number");

}  // namespace tandrel
