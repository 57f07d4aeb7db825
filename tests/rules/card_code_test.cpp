#include "rules/card_code.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "cards.h"

namespace tandrel {
namespace {

TEST(CardCodeTest, FieldsComeFromTheirBytesWhateverTheOtherBitsHold) {
    struct Case {
        std::uint32_t code;
        int suitBit;
        int suitIndex;
        int rank;
        int id;
        bool wild;
    };
    const Case cases[] = {
        {3330, kClubs, 1, kKing, 0, false},          // king of clubs
        {2564, kHearts, 2, kTen, 0, false},          // ten of hearts
        {1793, kDiamonds, 0, 7, 0, false},           // seven of diamonds
        {0x7F000108, kSpades, 3, kAce, 127, false},  // ace of spades, highest id
        {0x05AB0CF2, kClubs, 1, kQueen, 5, false},   // the unread high nibble and byte 2 are set
        {0x2A001001, kDiamonds, 0, kBlackJoker, 42, true},
        {0x2B001101, kDiamonds, 0, kRedJoker, 43, true},
        {0x00001201, kDiamonds, 0, kCardBack, 0, true},  // a face-down card is wild
        {0x0000FF01, kDiamonds, 0, 255, 0, true},
        {0xFF000D04, kHearts, 2, kKing, 255, false},  // an id of 128 or more is handed back as it came
        {0x00000500, 0, 0, 5, 0, false},              // no suit bit reads as diamonds
        {0x00000503, 3, 1, 5, 0, false},              // several bits read as the highest
        {0x0000050C, 12, 3, 5, 0, false},
        {0x0000050F, 15, 3, 5, 0, false},
        {0x00000001, kDiamonds, 0, 0, 0, false},  // rank 0 is natural, of no rank
    };
    for (const Case& c : cases) {
        const auto code = static_cast<std::int32_t>(c.code);
        EXPECT_EQ(CardSuitBit(code), c.suitBit) << std::hex << c.code;
        EXPECT_EQ(CardSuitIndex(code), c.suitIndex) << std::hex << c.code;
        EXPECT_EQ(CardRank(code), c.rank) << std::hex << c.code;
        EXPECT_EQ(CardId(code), c.id) << std::hex << c.code;
        EXPECT_EQ(IsWildCard(code), c.wild) << std::hex << c.code;
    }
}

TEST(CardCodeTest, ValuesForSums) {
    struct Case {
        int rank;
        int value;
        bool natural;
    };
    const Case cases[] = {
        {kAce, 1, true},         {2, 2, true},          {5, 5, true},          {9, 9, true},
        {kTen, 10, true},        {kJack, 20, true},     {kQueen, 30, true},    {kKing, 40, true},
        {kBlackJoker, 0, false}, {kRedJoker, 0, false}, {kCardBack, 0, false}, {255, 0, false},
        {0, 0, false},           {14, 0, false},        {15, 0, false},
    };
    for (const Case& c : cases) {
        for (int suit : {kDiamonds, kSpades}) {
            EXPECT_EQ(CardValue(CodeOf(c.rank, suit)), c.value) << c.rank;
            EXPECT_EQ(HasNaturalRank(CodeOf(c.rank, suit)), c.natural) << c.rank;
        }
    }
}

TEST(CardCodeTest, EveryRankHasItsOwnValueAndTheHighOnesCountNothingModuloTen) {
    std::set<int> values;
    for (int rank = kAce; rank <= kKing; ++rank) {
        const int value = CardValue(CodeOf(rank));
        values.insert(value);
        if (value >= 10) {
            EXPECT_EQ(value % 10, 0) << rank;
        }
    }
    EXPECT_EQ(values.size(), 13u);
}

TEST(CardCodeTest, FaceCodesPutTheAceAndTheTwoAfterTheKing) {
    struct Case {
        int suit;
        int ace;
        int two;
        int three;
        int ten;
        int king;
    };
    const Case cases[] = {
        {kDiamonds, 14, 15, 3, 10, 13},
        {kClubs, 30, 31, 19, 26, 29},
        {kHearts, 46, 47, 35, 42, 45},
        {kSpades, 62, 63, 51, 58, 61},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FaceCode(CodeOf(kAce, c.suit, 9)), c.ace) << c.suit;
        EXPECT_EQ(FaceCode(CodeOf(2, c.suit, 9)), c.two) << c.suit;
        EXPECT_EQ(FaceCode(CodeOf(3, c.suit, 9)), c.three) << c.suit;
        EXPECT_EQ(FaceCode(CodeOf(kTen, c.suit, 9)), c.ten) << c.suit;
        EXPECT_EQ(FaceCode(CodeOf(kKing, c.suit, 9)), c.king) << c.suit;
    }
}

TEST(CardCodeTest, FaceCodesOfJokersBackAndOddCodes) {
    struct Case {
        std::uint32_t code;
        int face;
    };
    const Case cases[] = {
        {static_cast<std::uint32_t>(kJoker), 16},
        {static_cast<std::uint32_t>(kRed), 17},
        {0x7F001101, 17},  // id and unread bits change nothing
        {0x00001201, 18},  // the back
        {0x000012F1, 18},
        {0x00000C00, 12},       // no suit bit: diamonds
        {0x00000C0F, 48 + 12},  // several bits: the highest
        {0x00001002, 32},       // a joker with another suit bit is no joker picture
        {0x00000008, 48},       // rank 0
        {0x00000E01, 14},       // rank 14 as it came
        {0x0000FF08, 48 + 255},
    };
    for (const Case& c : cases) EXPECT_EQ(FaceCode(static_cast<std::int32_t>(c.code)), c.face) << std::hex << c.code;
}

}  // namespace
}  // namespace tandrel
