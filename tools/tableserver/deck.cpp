/*
 * Builds the card codes in id order, shuffles them in place and copies the first cards out as
 * hands, leaving the deck itself as it was.
 */
#include "tableserver/deck.h"

#include <utility>

#include "rules/card_code.h"

namespace tandrel::tableserver {

namespace {

constexpr int kSuitBits[] = {1, 2, 4, 8};
constexpr int kJokerSuit = 1;

}  // namespace

std::int32_t MakeCardCode(int suitBit, int rank, int id) {
    // Suit 8, rank 13 and id 52 give 0x34000D08.
    const std::uint32_t bits = static_cast<std::uint32_t>(suitBit) | static_cast<std::uint32_t>(rank) << 8 |
                               static_cast<std::uint32_t>(id) << 24;
    return static_cast<std::int32_t>(bits);
}

Deck FreshDeck() {
    Deck deck{};
    int id = 1;
    for (int suit : kSuitBits) {
        for (int rank = kAce; rank <= kKing; ++rank, ++id) deck[id - 1] = MakeCardCode(suit, rank, id);
    }
    // The four suits used ids 1 to 52, so the jokers take 53 and 54, the array's last two slots.
    deck[id - 1] = MakeCardCode(kJokerSuit, kBlackJoker, id);
    ++id;
    deck[id - 1] = MakeCardCode(kJokerSuit, kRedJoker, id);
    return deck;
}

void Shuffle(Deck& deck, Random& random) {
    // Below(i + 1) may pick i itself; without that no card could stay in its place.
    for (std::size_t i = deck.size() - 1; i > 0; --i) std::swap(deck[i], deck[random.Below(i + 1)]);
}

Hands DealHands(const Deck& deck) {
    Hands hands{};
    for (int seat = 0; seat < kSeats; ++seat) {
        for (int card = 0; card < kHandCards; ++card) hands[seat][card] = deck[seat * kHandCards + card];
    }
    return hands;
}

}  // namespace tandrel::tableserver
