/*
 * Checks the frames the client sends by building each one and comparing it, whole, with a frame of
 * zeros in which just the listed bytes are set, so a stray write fails as surely as a missing one.
 * Bet amounts get a table of their own for rounding, limits and values that are not finite. The
 * re-login is different in kind: it is made by changing the login frame in place, so its test
 * starts from a filled frame and checks what stays as well as what changes.
 */
#include "wire/outgoing.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "wire/frame.h"

namespace tandrel {
namespace {

using Set = std::vector<std::pair<std::size_t, std::uint8_t>>;

// A frame of zeros with just the listed bytes set.
Frame Expected(const Set& set) {
    Frame frame{};
    for (const auto& [at, value] : set) frame[at] = value;
    return frame;
}

// Seat and ids are fixed and the ids all differ, so the order in which they come out shows where
// each card went.
Frame ShowHand(std::uint8_t handValue, std::array<bool, 5> raised) {
    const std::array<std::uint8_t, 5> ids = {11, 22, 33, 44, 55};
    return ShowHandFrame(2, handValue, ids, raised);
}

TEST(OutgoingTest, EveryBuilderSetsOnlyItsBytes) {
    struct Case {
        const char* what;
        Frame built;
        Set set;
    };
    // Raised cards go first and the others follow, both groups in their original order: with the
    // first, third and fifth raised, 11 33 55 come before 22 44. None raised and all raised
    // therefore give the same order. Fields that are 0, such as the bet of 0, are simply not
    // listed.
    const Case cases[] = {
        {"banker declined", BankerChoiceFrame(4, 0), {{3, 3}, {6, 4}}},
        {"banker called", BankerChoiceFrame(8, 1), {{3, 3}, {6, 8}, {11, 1}}},
        {"bet 1500", BetFrame(1, 1500), {{3, 5}, {6, 1}, {36, 220}, {37, 5}}},
        {"bet 0", BetFrame(1, 0), {{3, 5}, {6, 1}}},
        {"show hand, three raised at the end",
         ShowHand(10, {false, false, true, true, true}),
         {{3, 7}, {6, 2}, {11, 10}, {16, 33}, {17, 44}, {18, 55}, {19, 11}, {20, 22}}},
        {"show hand, raised cards spread out",
         ShowHand(7, {true, false, true, false, true}),
         {{3, 7}, {6, 2}, {11, 7}, {16, 11}, {17, 33}, {18, 55}, {19, 22}, {20, 44}}},
        {"show hand, none raised",
         ShowHand(0, {false, false, false, false, false}),
         {{3, 7}, {6, 2}, {16, 11}, {17, 22}, {18, 33}, {19, 44}, {20, 55}}},
        {"show hand, all raised",
         ShowHand(13, {true, true, true, true, true}),
         {{3, 7}, {6, 2}, {11, 13}, {16, 11}, {17, 22}, {18, 33}, {19, 44}, {20, 55}}},
        {"ready", ReadyFrame(4), {{3, 16}, {6, 4}, {15, 1}}},
        {"leave", LeaveFrame(4), {{3, 16}, {6, 4}}},
        {"typed chat to everybody", ChatFrame(1, 0, 0, 0), {{3, 19}, {6, 1}}},
        {"phrase 3 of list 2 to seat 8", ChatFrame(1, 2, 3, 8), {{3, 19}, {6, 1}, {9, 2}, {10, 3}, {11, 8}}},
        {"keep-alive", KeepAliveFrame(8), {{3, 24}, {6, 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.built, Expected(c.set));
    }
}

// Bets are whole coins in 0..2^31-1; the high four bytes of the 64-bit field therefore stay 0.
TEST(OutgoingTest, BetAmountIsRoundedAndClampedToAWholeCoinCount) {
    struct Case {
        double amount;
        std::uint32_t coins;
    };
    // A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. From 2^31 up, infinity
    // included, the amount stays at 2147483647; negative amounts and NaN give 0.
    const Case cases[] = {
        {1500, 1500},
        {1, 1},
        {1499.4, 1499},
        {1499.6, 1500},
        {2.5, 2},
        {3.5, 4},
        {2147483647.0, 2147483647u},
        {2147483648.0, 2147483647u},
        {5e9, 2147483647u},
        {1e300, 2147483647u},
        {std::numeric_limits<double>::infinity(), 2147483647u},
        {-1, 0},
        {-1e300, 0},
        {-std::numeric_limits<double>::infinity(), 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        Frame expected = Expected({{3, 5}, {6, 2}});
        PutLE32(expected, 36, c.coins);
        EXPECT_EQ(BetFrame(2, c.amount), expected);
    }
}

TEST(OutgoingTest, ReloginKeepsTheLoginAndAddsTypePairAndRoundTag) {
    Frame login{};
    login[3] = msg::kLogin;
    // Letters leave no zero from byte 16 on, so a byte cleared by mistake shows, including 262 to
    // 267 between the pair and the tag.
    for (std::size_t at = 16; at < kFrameSize; ++at) login[at] = static_cast<std::uint8_t>('a' + at % 26);

    Frame relogin = login;
    MakeRelogin(relogin, {7, 9}, 0x123457C0);
    Frame expected = login;
    expected[3] = 28;
    expected[260] = 7;
    expected[261] = 9;
    // The tag 0x123457C0 is C0 57 34 12 from the lowest byte, in decimal 192, 87, 52 and 18.
    expected[268] = 192;
    expected[269] = 87;
    expected[270] = 52;
    expected[271] = 18;
    EXPECT_EQ(relogin, expected);

    // A later reconnection in the same run sends the pair and tag of its own moment.
    MakeRelogin(relogin, {1, 2}, 5);
    // The second call works on the frame the first one changed. The small tag 5 proves that all
    // four tag bytes are rewritten, since 87, 52 and 18 have to become 0.
    expected[260] = 1;
    expected[261] = 2;
    expected[268] = 5;
    expected[269] = 0;
    expected[270] = 0;
    expected[271] = 0;
    EXPECT_EQ(relogin, expected);
}

}  // namespace
}  // namespace tandrel
