// Calling the player back: the table asks for attention when a round starts and when the own turn starts (banker
// call, bet, showing the hand); another seat's turn, the banker's own bet and a hidden table ask for nothing. The
// shell turns a request into the window system's hint only while another window is active.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "launch/frame_dispatch.h"
#include "round_fixture.h"
#include "table/round_messages.h"

namespace tandrel {
namespace {

struct AttentionCase {
    std::string name;
    bool roundAlreadyOn;
    bool hidden;
    Frame message;
    std::uint64_t requests;
};

TEST(TurnAttentionTest, TheRoundsStartAndTheOwnTurnsAskForThePlayer) {
    const AttentionCase cases[] = {
        {"first ask of a round, another seat's turn", false, false, BankerCallFrame(RoundTable::SeatOf(1), 0), 1},
        {"own banker call in a running round", true, false, BankerCallFrame(RoundTable::SeatOf(0), 0), 1},
        {"another seat's banker call in a running round", true, false, BankerCallFrame(RoundTable::SeatOf(3), 0), 0},
        {"the banker named", true, false, BankerCallFrame(RoundTable::SeatOf(0), 1), 0},
        {"own bet", true, false, BettingOpenFrame(500, 10, false), 1},
        {"the banker waits for the bets", true, false, BettingOpenFrame(500, 10, true), 0},
        {"own hand to show", true, false, DealFrame(), 1},
        {"first ask at a hidden table", false, true, BankerCallFrame(RoundTable::SeatOf(0), 0), 0},
        {"own bet at a hidden table", true, true, BettingOpenFrame(500, 10, false), 0},
    };
    for (const AttentionCase& c : cases) {
        SCOPED_TRACE(c.name);
        RoundTable r;
        r.Table().RoundActive = c.roundAlreadyOn;
        r.Table().HiddenMode = c.hidden;
        const std::uint64_t before = r.Main().AttentionRequests();
        DispatchFrame(*r.client, c.message);
        EXPECT_EQ(r.Main().AttentionRequests() - before, c.requests);
    }
}

}  // namespace
}  // namespace tandrel
