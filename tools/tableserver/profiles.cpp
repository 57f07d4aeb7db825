/*
 * Builds the profiles that fill the table's seats and turns a coin total into a level. A bot's
 * account, nickname and gender come from a fixed cast list, and the rest of what it is given is
 * drawn at random; a newcomer is built from its account name with fewer draws. The draws come from
 * the caller's Random, so the same seed and the same calls give the same profiles, and adding,
 * dropping or reordering a draw here shifts whatever is drawn afterwards.
 */
#include "tableserver/profiles.h"

#include <algorithm>
#include <array>

#include "rules/level_titles.h"
#include "wire/seat_info_message.h"

namespace tandrel::tableserver {

namespace {

constexpr int kCoinsPerLevel = 5000;
constexpr std::int64_t kBotCoinsMin = 8000;
constexpr std::int64_t kBotCoinsMax = 90000;

struct CastMember {
    std::string_view account;
    std::u16string_view nickName;
    std::uint8_t gender;
};

constexpr std::array<CastMember, 12> kCast{{
    {"bot-liyao", u"李逍遥", 1},
    {"bot-wangdc", u"王大锤", 1},
    {"bot-zhaoyf", u"赵云飞", 1},
    {"bot-sunxm", u"孙小美", 0},
    {"bot-qiandd", u"钱多多", 0},
    {"bot-zhouzr", u"周芷若", 0},
    {"bot-wuler", u"吴老二", 1},
    {"bot-zhengxf", u"郑晓峰", 1},
    {"bot-fengbb", u"冯宝宝", 0},
    {"bot-chenyx", u"陈雨欣", 0},
    {"bot-liuys", u"刘一手", 1},
    {"bot-yanglq", u"杨柳青", 0},
}};

constexpr std::array<std::u16string_view, 10> kPlaces = {u"北京", u"上海", u"广州", u"成都", u"杭州",
                                                         u"武汉", u"西安", u"南京", u"重庆", u"长沙"};
constexpr std::array<std::u16string_view, 5> kTitles = {u"新手上路", u"牌桌常客", u"牛牛高手", u"常胜将军",
                                                        u"一代庄神"};

// N must be above 0, because Below takes the remainder by it.
template <typename T, std::size_t N>
const T& AnyOf(const std::array<T, N>& items, Random& random) {
    return items[random.Below(N)];
}

// Below counts from 0, so 1 is added to make the number run from 1 to kAvatarsPerSet.
std::string AvatarCode(std::uint8_t gender, Random& random) {
    // Appended piece by piece: GCC 12 at -O3 takes "w" + text for an overlapping copy (-Wrestrict).
    std::string code(1, gender == 0 ? 'w' : 'm');
    code += std::to_string(1 + random.Below(seat_info::kAvatarsPerSet));
    return code;
}

std::string VoiceTag(Random& random) { return random.Chance(50) ? "00" : "01"; }

}  // namespace

int LevelOfCoins(std::int64_t coins) {
    // 4999 coins give 0 + 1 = level 1, and 5000 give level 2. The clamp lifts a negative purse to
    // level 1 and works in 64 bits before the cast, so a huge purse cannot wrap when narrowed to
    // int.
    return static_cast<int>(std::clamp<std::int64_t>(coins / kCoinsPerLevel + 1, 1, kHighestLevel));
}

int BotCastSize() { return static_cast<int>(kCast.size()); }

// The remainder wraps an index past the end: with 12 members, 12 names member 0 again. MakeBot
// wraps the same way, so both agree on the account.
std::string_view BotAccount(int index) { return kCast[static_cast<std::size_t>(index) % kCast.size()].account; }

Profile MakeBot(int index, Random& random) {
    const CastMember& member = kCast[static_cast<std::size_t>(index) % kCast.size()];
    Profile bot;
    bot.account = member.account;
    bot.nickName = member.nickName;
    bot.gender = member.gender;
    bot.avatarCode = AvatarCode(member.gender, random);
    bot.location = AnyOf(kPlaces, random);
    bot.title = AnyOf(kTitles, random);
    bot.coins = random.Between(kBotCoinsMin, kBotCoinsMax);
    bot.score = random.Between(0, 5000);
    bot.credit = random.Between(60, 100);
    bot.logins = static_cast<std::int32_t>(random.Between(10, 900));
    bot.disconnects = static_cast<std::int32_t>(random.Between(0, 20));
    bot.wins = static_cast<std::int32_t>(random.Between(0, 2000));
    bot.losses = static_cast<std::int32_t>(random.Between(0, 2000));
    bot.voiceTagA = VoiceTag(random);
    return bot;
}

Profile MakeNewcomer(const std::string& account, Random& random) {
    Profile person;
    person.account = account;
    // Widens each byte to one UTF-16 unit, which is correct only because an account is printable
    // ASCII.
    person.nickName.assign(account.begin(), account.end());
    person.gender = random.Chance(50) ? 1 : 0;
    // The gender has to be settled first, since it picks the avatar's letter.
    person.avatarCode = AvatarCode(person.gender, random);
    person.location = AnyOf(kPlaces, random);
    person.title = kTitles[0];
    person.coins = kNewPlayerCoins;
    person.credit = 100;
    person.voiceTagA = VoiceTag(random);
    return person;
}

}  // namespace tandrel::tableserver
