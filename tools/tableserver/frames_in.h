// Reading the frames players send, through the message catalogue. Nothing in them is trusted: the acting seat
// is the connection's, never the frame's seat byte; numbers are taken as they come and bounded by whoever uses
// them; texts stop at their field's end.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "wire/frame.h"
#include "rules/hand_rules.h"

namespace tandrel::tableserver {

struct LoginRequest {
    std::string account;         // up to the first zero of the account's field
    std::string key;             // up to the first zero before the kept pair
    std::uint16_t keptPair = 0;  // what a re-login hands back
    std::uint32_t roundTag = 0;  // re-login only
};

// A login or a re-login.
LoginRequest ReadLogin(const Frame& frame);
// An account name the client can show and compare: 1..16 printable ASCII characters.
bool IsAccountName(const std::string& account);

// True to call the banker, false to decline.
bool ReadsBankerCall(const Frame& frame);
std::uint64_t ReadBetAmount(const Frame& frame);
// The five card ids of a shown hand.
std::array<std::uint8_t, kHandCards> ReadShownIds(const Frame& frame);
// Ready for the next round; anything else is leaving.
bool ReadsReady(const Frame& frame);

}  // namespace tandrel::tableserver
