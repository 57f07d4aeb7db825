#include "wire/outgoing.h"

#include <cmath>
#include <cstddef>

namespace tandrel {

namespace {

constexpr std::size_t kBetAmount = 36;
constexpr double kMaxBet = 2147483647.0;
constexpr std::uint8_t kReady = 1;
constexpr std::uint8_t kLeaving = 0;

Frame FrameOf(std::uint8_t type, std::uint8_t ownSeat) {
    Frame frame{};
    frame[offset::kType] = type;
    frame[offset::kSeat] = ownSeat;
    return frame;
}

// Whole coins in 0..2^31-1; the bounds are tested before the conversion, which would be undefined outside them.
std::uint32_t WholeCoins(double amount) {
    if (!(amount > 0)) return 0;
    const double rounded = std::nearbyint(amount);
    if (rounded >= kMaxBet) return static_cast<std::uint32_t>(kMaxBet);
    return static_cast<std::uint32_t>(rounded);
}

}  // namespace

Frame BankerChoiceFrame(std::uint8_t ownSeat, std::uint8_t choice) {
    Frame frame = FrameOf(msg::kBankerCall, ownSeat);
    frame[offset::kParam11] = choice;
    return frame;
}

Frame BetFrame(std::uint8_t ownSeat, double amount) {
    Frame frame = FrameOf(msg::kBet, ownSeat);
    PutLE64(frame, kBetAmount, WholeCoins(amount));
    return frame;
}

Frame ShowHandFrame(std::uint8_t ownSeat, std::uint8_t handValue, std::span<const std::uint8_t, 5> cardIds,
                    std::span<const bool, 5> raised) {
    Frame frame = FrameOf(msg::kHandShown, ownSeat);
    frame[offset::kParam11] = handValue;
    std::size_t at = offset::kPayload;
    for (bool wantRaised : {true, false}) {
        for (std::size_t i = 0; i < cardIds.size(); ++i) {
            if (raised[i] == wantRaised) frame[at++] = cardIds[i];
        }
    }
    return frame;
}

Frame ReadyFrame(std::uint8_t ownSeat) {
    Frame frame = FrameOf(msg::kReadyOrLeave, ownSeat);
    frame[offset::kParam15] = kReady;
    return frame;
}

Frame LeaveFrame(std::uint8_t ownSeat) {
    Frame frame = FrameOf(msg::kReadyOrLeave, ownSeat);
    frame[offset::kParam15] = kLeaving;
    return frame;
}

Frame ChatFrame(std::uint8_t ownSeat, std::uint8_t list, std::uint8_t phrase, std::uint8_t addressee) {
    Frame frame = FrameOf(msg::kChatLine, ownSeat);
    frame[offset::kParam9] = list;
    frame[offset::kParam10] = phrase;
    frame[offset::kParam11] = addressee;
    return frame;
}

Frame KeepAliveFrame(std::uint8_t ownSeat) { return FrameOf(msg::kKeepAlive, ownSeat); }

void MakeRelogin(Frame& loginFrame, const std::array<std::uint8_t, 2>& keptPair, std::uint32_t roundTag) {
    loginFrame[offset::kType] = msg::kRelogin;
    loginFrame[offset::kKeptPair] = keptPair[0];
    loginFrame[offset::kKeptPair + 1] = keptPair[1];
    PutLE32(loginFrame, offset::kRoundTag, roundTag);
}

}  // namespace tandrel
