#include "tableserver/frames_in.h"

#include "tableserver/profiles.h"

namespace tandrel::tableserver {

namespace {

constexpr std::size_t kAccountAt = 16;
constexpr std::size_t kKeyAt = 32;
constexpr std::size_t kBetAmountAt = 36;
constexpr std::size_t kCardIdsAt = 16;
constexpr std::uint8_t kYes = 1;

std::string BytesUpToZero(const Frame& frame, std::size_t at, std::size_t end) {
    std::string text;
    for (std::size_t i = at; i < end && frame[i] != 0; ++i) text.push_back(static_cast<char>(frame[i]));
    return text;
}

}  // namespace

LoginRequest ReadLogin(const Frame& frame) {
    LoginRequest login;
    login.account = BytesUpToZero(frame, kAccountAt, kAccountAt + kAccountBytes);
    login.key = BytesUpToZero(frame, kKeyAt, offset::kKeptPair);
    login.keptPair = ReadKeptPair(frame);
    for (std::size_t i = 4; i-- > 0;) login.roundTag = login.roundTag << 8 | frame[offset::kRoundTag + i];
    return login;
}

bool IsAccountName(const std::string& account) {
    if (account.empty() || account.size() > kAccountBytes) return false;
    for (char c : account) {
        if (c <= ' ' || c > '~') return false;
    }
    return true;
}

bool ReadsBankerCall(const Frame& frame) { return frame[offset::kParam11] == kYes; }

std::uint64_t ReadBetAmount(const Frame& frame) {
    std::uint64_t amount = 0;
    for (std::size_t i = 8; i-- > 0;) amount = amount << 8 | frame[kBetAmountAt + i];
    return amount;
}

std::array<std::uint8_t, kHandCards> ReadShownIds(const Frame& frame) {
    std::array<std::uint8_t, kHandCards> ids{};
    for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = frame[kCardIdsAt + i];
    return ids;
}

bool ReadsReady(const Frame& frame) { return frame[offset::kParam15] == kYes; }

std::uint16_t ReadKeptPair(const Frame& frame) {
    return static_cast<std::uint16_t>(frame[offset::kKeptPair] | frame[offset::kKeptPair + 1] << 8);
}

void PutKeptPair(Frame& frame, std::uint16_t pair) {
    frame[offset::kKeptPair] = static_cast<std::uint8_t>(pair & 0xFF);
    frame[offset::kKeptPair + 1] = static_cast<std::uint8_t>(pair >> 8);
}

}  // namespace tandrel::tableserver
