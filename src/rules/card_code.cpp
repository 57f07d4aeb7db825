/*
 * Takes card codes apart with shifts and masks. The wild test, the natural-rank test, the sum
 * value and the face code all start from CardRank, so they agree on what a card is.
 */
#include "rules/card_code.h"

#include "rules/seat_bits.h"

namespace tandrel {

namespace {

// Unsigned, so that shifting a code with its top bit set brings in zeros and not copies of the
// sign.
std::uint32_t Bits(std::int32_t code) { return static_cast<std::uint32_t>(code); }

// Faces put the ace and the two after the king.
constexpr int kFaceAce = 14;
constexpr int kFaceTwo = 15;

}  // namespace

std::uint8_t CardSuitBit(std::int32_t code) { return static_cast<std::uint8_t>(Bits(code) & 0x0F); }

int CardSuitIndex(std::int32_t code) { return SeatIndexOfBit(CardSuitBit(code)); }

int CardRank(std::int32_t code) { return static_cast<int>((Bits(code) >> 8) & 0xFF); }

std::uint8_t CardId(std::int32_t code) { return static_cast<std::uint8_t>(Bits(code) >> 24); }

bool IsWildCard(std::int32_t code) { return CardRank(code) >= kBlackJoker; }

bool HasNaturalRank(std::int32_t code) {
    const int rank = CardRank(code);
    return rank >= kAce && rank <= kKing;
}

int CardValue(std::int32_t code) {
    if (!HasNaturalRank(code)) return 0;
    const int rank = CardRank(code);
    // A jack gives (11 - 9) * 10 = 20.
    return rank < kTen ? rank : (rank - 9) * 10;
}

int FaceCode(std::int32_t code) {
    int rank = CardRank(code);
    if (rank == kAce) rank = kFaceAce;
    if (rank == kTwo) rank = kFaceTwo;
    // The queen of hearts gives 16 * 2 + 12 = 44.
    return 16 * CardSuitIndex(code) + rank;
}

}  // namespace tandrel
