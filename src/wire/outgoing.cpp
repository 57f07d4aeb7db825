/*
 * Builds outgoing frames from plain values: the builders fill a message and let ToFrame write it
 * on zeros, so bytes no writer sets stay 0. MakeRelogin instead writes over a frame the caller
 * keeps.
 */
#include "wire/outgoing.h"

#include <cmath>

#include "wire/banker_messages.h"
#include "wire/bet_messages.h"
#include "wire/chat_message.h"
#include "wire/hand_messages.h"
#include "wire/seating_messages.h"
#include "wire/session_messages.h"

namespace tandrel {

namespace {

constexpr double kMaxBet = 2147483647.0;

// Whole coins in 0..2^31-1; the bounds are tested before the conversion, which would be undefined outside them.
std::uint32_t WholeCoins(double amount) {
    // Written as a negation so that NaN, which fails every ordered comparison, also gives 0.
    if (!(amount > 0)) return 0;
    const double rounded = std::nearbyint(amount);
    // Tested after rounding, so a value that rounds up to the limit, or infinity, never reaches
    // the cast below.
    if (rounded >= kMaxBet) return static_cast<std::uint32_t>(kMaxBet);
    return static_cast<std::uint32_t>(rounded);
}

}  // namespace

Frame BankerChoiceFrame(std::uint8_t ownSeat, std::uint8_t choice) {
    return ToFrame(banker_choice::Message{ownSeat, choice});
}

Frame BetFrame(std::uint8_t ownSeat, double amount) { return ToFrame(bet::Message{ownSeat, WholeCoins(amount)}); }

Frame ShowHandFrame(std::uint8_t ownSeat, std::uint8_t handValue, std::span<const std::uint8_t, 5> cardIds,
                    std::span<const bool, 5> raised) {
    show_hand::Message message{ownSeat, handValue, {}};
    std::size_t at = 0;
    // The first pass takes raised cards, the second the rest. Each card matches exactly one pass,
    // so `at` ends at 5 and stays in bounds. Ids 10, 11, 12, 13, 14 with the second and fourth
    // raised go out as 11, 13, 10, 12, 14.
    for (bool wantRaised : {true, false}) {
        for (std::size_t i = 0; i < cardIds.size(); ++i) {
            if (raised[i] == wantRaised) message.cardIds[at++] = cardIds[i];
        }
    }
    return ToFrame(message);
}

Frame ReadyFrame(std::uint8_t ownSeat) { return ToFrame(ready_or_leave::Message{ownSeat, true}); }

Frame LeaveFrame(std::uint8_t ownSeat) { return ToFrame(ready_or_leave::Message{ownSeat, false}); }

Frame ChatFrame(std::uint8_t ownSeat, std::uint8_t list, std::uint8_t phrase, std::uint8_t addressee) {
    return ToFrame(chat_line::Message{ownSeat, list, phrase, addressee, {}});
}

Frame KeepAliveFrame(std::uint8_t ownSeat) { return ToFrame(keep_alive::Message{ownSeat}); }

void MakeRelogin(Frame& loginFrame, const std::array<std::uint8_t, 2>& keptPair, std::uint32_t roundTag) {
    // The first byte is the low one: 0x34, 0x12 becomes 0x1234.
    const auto pair = static_cast<std::uint16_t>(keptPair[0] | keptPair[1] << 8);
    relogin::Write(loginFrame, {pair, roundTag});
}

}  // namespace tandrel
