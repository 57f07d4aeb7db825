#include "tableserver/result_layout.h"

#include <gtest/gtest.h>

namespace tandrel::tableserver {
namespace {

// How many seats end with the caption their level calls for, when the entries go out in `entries`' order.
int RightCaptions(const std::array<ResultEntry, kSeats>& entries) {
    int right = 0;
    for (int i = 0; i < kSeats; ++i) right += LevelReadAt(entries, i) == entries[i].level ? 1 : 0;
    return right;
}

std::uint8_t SeatAt(const std::array<ResultEntry, kSeats>& entries, int index) { return entries[index].seatBit; }

TEST(ResultLayoutTest, AnAmountWhoseLowByteReadsAsALevelNeverFollowsTheFirstEntry) {
    // 264 = 0x108: as entry 1 its low byte would show level 8 for entry 0.
    const std::array<ResultEntry, kSeats> entries{{
        {2, kOutcomeLost, 100, 5, 5},
        {1, kOutcomeWon, 264, 5, 5},
        {4, kOutcomeLost, 100, 5, 5},
        {8, kOutcomeLost, 64, 5, 5},
    }};
    ASSERT_EQ(LevelReadAt(entries, 0), 8);
    const auto arranged = ArrangeResultEntries(entries, 1);
    EXPECT_NE(SeatAt(arranged, 1), 1);
    EXPECT_EQ(RightCaptions(arranged), 4);
}

TEST(ResultLayoutTest, ChangedLevelsGoWhereTheClientReadsThem) {
    // Seats 2 and 4 changed level; only entries 2 and 3 carry a level the client surely reads.
    const std::array<ResultEntry, kSeats> entries{{
        {1, kOutcomeLost, 300, 3, 3},
        {2, kOutcomeWon, 5000, 5, 4},
        {4, kOutcomeWon, 5000, 9, 8},
        {8, kOutcomeLost, 9700, 1, 1},
    }};
    const auto arranged = ArrangeResultEntries(entries, 1);
    EXPECT_EQ(RightCaptions(arranged), 4);
    for (int i : {0, 1}) EXPECT_EQ(arranged[i].level, arranged[i].shownLevel) << "entry " << i;
}

TEST(ResultLayoutTest, WhenNotAllCanBeRightTheRecipientsOwnCaptionIs) {
    // Every seat changed level: at most entries 2 and 3 (and entry 0 by luck) end right; the recipient is one.
    const std::array<ResultEntry, kSeats> entries{{
        {1, kOutcomeWon, 200, 2, 1},
        {2, kOutcomeWon, 200, 2, 1},
        {4, kOutcomeLost, 200, 1, 2},
        {8, kOutcomeLost, 200, 1, 2},
    }};
    for (std::uint8_t recipient : {1, 2, 4, 8}) {
        const auto arranged = ArrangeResultEntries(entries, recipient);
        bool own = false;
        for (int i = 0; i < kSeats; ++i) {
            if (arranged[i].seatBit == recipient) own = LevelReadAt(arranged, i) == arranged[i].level;
        }
        EXPECT_TRUE(own) << "recipient " << int(recipient);
    }
}

}  // namespace
}  // namespace tandrel::tableserver
