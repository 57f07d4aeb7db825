/*
 * Checks the server's deck from its making through shuffling to dealing. FreshDeck gives the
 * starting order, Shuffle reorders a deck in place with numbers drawn from a seeded Random, and
 * DealHands cuts the hands from the front. The tests hold the steps to two promises: no card is
 * lost or doubled, and the same seed gives the same order. That order depends on the fresh deck as
 * well as on the seed, so a changed starting order breaks the pinned lists too.
 */
#include "tableserver/deck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "rules/card_code.h"

namespace tandrel::tableserver {
namespace {

TEST(DeckTest, HoldsFiftyFourDistinctCardsWithIdsBelow128) {
    const Deck deck = FreshDeck();
    // Sets drop duplicates, so a size of 54 further down proves that no code, id or face occurs
    // twice.
    std::set<std::int32_t> codes(deck.begin(), deck.end());
    std::set<int> ids;
    std::set<std::pair<int, int>> faces;
    int jokers = 0;
    for (std::int32_t code : deck) {
        ids.insert(CardId(code));
        faces.insert({CardSuitBit(code), CardRank(code)});
        EXPECT_LT(CardId(code), 128);
        EXPECT_GT(CardId(code), 0);
        // Nothing but suit, rank and id: the bytes the client does not read stay 0, and no top byte overflows.
        EXPECT_EQ(static_cast<std::uint32_t>(code) & 0x00FF00F0u, 0u);
        if (IsWildCard(code)) {
            ++jokers;
            // Both jokers share this suit bit, so it is the rank that keeps their faces apart in
            // the set.
            EXPECT_EQ(CardSuitBit(code), 1) << "jokers carry the diamonds bit";
        } else {
            EXPECT_TRUE(HasNaturalRank(code));
        }
    }
    EXPECT_EQ(codes.size(), 54u);
    EXPECT_EQ(ids.size(), 54u);
    EXPECT_EQ(faces.size(), 54u);
    EXPECT_EQ(jokers, 2);
}

TEST(DeckTest, AShuffleKeepsTheCardsAndASeedRepeatsIt) {
    const Deck fresh = FreshDeck();
    Deck first = fresh;
    Deck again = fresh;
    Deck other = fresh;
    // Two sources with the same seed and one with another: equal decks show that the seed decides
    // the order, and the third shows that it has an influence at all.
    Random a(42);
    Random b(42);
    Random c(43);
    Shuffle(first, a);
    Shuffle(again, b);
    Shuffle(other, c);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    EXPECT_NE(first, fresh);
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), fresh.begin()));
    // A second shuffle from the same source goes on with the sequence instead of repeating it.
    Deck next = fresh;
    // Source `a` has moved on since the first shuffle. Starting from the same fresh deck leaves
    // the source as the one difference between the two results.
    Shuffle(next, a);
    EXPECT_NE(next, first);
}

// Pins the whole order for two seeds: a change of the engine or of the shuffle would silently change every
// recorded game.
TEST(DeckTest, SeedsGiveTheSameOrderOnEveryRun) {
    const auto idsAfter = [](std::uint64_t seed) {
        // Every call starts from a fresh deck and a new source, so the result depends on the seed
        // alone.
        Deck deck = FreshDeck();
        Random random(seed);
        Shuffle(deck, random);
        std::vector<int> ids;
        for (std::int32_t code : deck) ids.push_back(CardId(code));
        return ids;
    };
    EXPECT_EQ(idsAfter(1), (std::vector<int>{38, 32, 26, 14, 41, 13, 28, 46, 47, 23, 17, 9,  3,  30, 19, 43, 54, 27,
                                             50, 7,  12, 39, 29, 34, 6,  53, 20, 4,  10, 18, 31, 45, 49, 52, 11, 44,
                                             36, 2,  25, 48, 42, 24, 22, 37, 5,  33, 40, 21, 8,  35, 16, 51, 1,  15}));
    EXPECT_EQ(idsAfter(2), (std::vector<int>{33, 16, 23, 31, 14, 21, 6, 35, 10, 36, 50, 4,  20, 13, 2,  40, 3,  51,
                                             5,  45, 44, 11, 32, 1,  9, 39, 19, 38, 18, 28, 15, 54, 46, 8,  49, 41,
                                             47, 42, 24, 25, 53, 29, 7, 27, 12, 17, 34, 26, 48, 37, 30, 22, 52, 43}));
}

// Seats receive blocks of five, not one card at a time round the table: card 3 of seat 2 is deck[2
// * 5 + 3], the card at index 13. The unshuffled deck is enough, as just the positions matter.
TEST(DeckTest, EachSeatGetsFiveCardsFromTheTopInTurn) {
    const Deck deck = FreshDeck();
    const Hands hands = DealHands(deck);
    std::set<std::int32_t> dealt;
    for (int seat = 0; seat < kSeats; ++seat) {
        for (int card = 0; card < kHandCards; ++card) {
            EXPECT_EQ(hands[seat][card], deck[seat * 5 + card]);
            dealt.insert(hands[seat][card]);
        }
    }
    // Four hands of five with no card given twice.
    EXPECT_EQ(dealt.size(), 20u);
}

}  // namespace
}  // namespace tandrel::tableserver
