// Reading the frames players send. Nothing in them is trusted: the acting seat is the connection's, never byte
// 6; numbers are taken as they come and bounded by whoever uses them; texts stop at their field's end.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "wire/frame.h"
#include "rules/hand_rules.h"

namespace tandrel::tableserver {

struct LoginRequest {
    std::string account;         // bytes 16-31 up to the first zero
    std::string key;             // bytes 32-259 up to the first zero
    std::uint16_t keptPair = 0;  // bytes 260-261, byte 260 low; what a re-login hands back
    std::uint32_t roundTag = 0;  // bytes 268-271, little-endian; re-login only
};

LoginRequest ReadLogin(const Frame& frame);
// An account name the client can show and compare: 1..16 printable ASCII characters.
bool IsAccountName(const std::string& account);

// Type 3: true to call the banker (byte 11 = 1), false to decline.
bool ReadsBankerCall(const Frame& frame);
// Type 5: bytes 36-43, little-endian.
std::uint64_t ReadBetAmount(const Frame& frame);
// Type 7: the five card ids at bytes 16-20.
std::array<std::uint8_t, kHandCards> ReadShownIds(const Frame& frame);
// Type 16: byte 15 = 1 is ready, anything else leaving.
bool ReadsReady(const Frame& frame);
// The pair at bytes 260-261, byte 260 low.
std::uint16_t ReadKeptPair(const Frame& frame);
void PutKeptPair(Frame& frame, std::uint16_t pair);

}  // namespace tandrel::tableserver
