// The players' profiles as the seat information shows them, and where they come from: the bots are a cast of
// invented players; a person who logs in gets a profile of its account name, kept by the server between visits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tableserver/random_source.h"

namespace tandrel::tableserver {

inline constexpr std::int64_t kNewPlayerCoins = 20000;

struct Profile {
    std::string account;  // printable ASCII, at most 16 bytes
    std::u16string nickName;
    std::string avatarCode;   // m1..m10 for men, w1..w10 for women
    std::uint8_t gender = 1;  // 0 woman, 1 man: the voice that speaks the phrases
    std::u16string location;
    std::u16string title;
    std::int64_t coins = 0;
    std::int64_t score = 0;
    std::int64_t credit = 0;
    std::int32_t logins = 0;
    std::int32_t disconnects = 0;
    std::int32_t wins = 0;
    std::int32_t losses = 0;
    std::string voiceTagA = "00";  // "00" or "01"
    std::string voiceTagB = "00";
};

// 1..40: one level per 5000 coins.
int LevelOfCoins(std::int64_t coins);

int BotCastSize();
// The account name of cast member `index`.
std::string_view BotAccount(int index);
// Cast member `index` (0..BotCastSize()-1) with a fresh purse and record.
Profile MakeBot(int index, Random& random);
// A person's first visit: the account name as its nickname and a purse of kNewPlayerCoins.
Profile MakeNewcomer(const std::string& account, Random& random);

}  // namespace tandrel::tableserver
