/*
 * Settles a round in two passes. The first compares each player with the banker, collects the
 * losses and adds up what the winners are owed; the second pays the winners from the banker's
 * coins plus those losses. The banker's net is the difference, so the four nets add up to zero.
 */
#include "tableserver/settlement.h"

#include <algorithm>

namespace tandrel::tableserver {

std::array<Outcome, kSeats> Settle(int banker, const std::array<Stake, kSeats>& stakes, const PayoutTable& payouts) {
    std::array<Outcome, kSeats> outcomes{};
    std::array<std::int64_t, kSeats> winnings{};
    std::int64_t collected = 0;
    std::int64_t owed = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seat == banker) continue;
        const Stake& player = stakes[seat];
        if (CompareHands(player.hand, stakes[banker].hand) > 0) {
            winnings[seat] = player.bet * payouts.Of(player.hand.type);
            owed += winnings[seat];
        } else {
            // The banker also takes a tie that nothing tells apart.
            const std::int64_t loss = std::min(player.bet * payouts.Of(stakes[banker].hand.type), player.coins);
            outcomes[seat].net = -loss;
            collected += loss;
        }
    }
    const std::int64_t purse = stakes[banker].coins + collected;
    std::int64_t paid = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (winnings[seat] == 0) continue;
        // With a purse of 1000 and 3000 owed, winnings of 1000 and 2000 become 333 and 666.
        // Division rounds down, so the shares never exceed the purse, and the odd coin stays with
        // the banker.
        const std::int64_t share = owed > purse ? winnings[seat] * purse / owed : winnings[seat];
        outcomes[seat].net = share;
        paid += share;
    }
    outcomes[banker].net = collected - paid;
    return outcomes;
}

}  // namespace tandrel::tableserver
