/*
 * Checks what happens to a received frame: DispatchFrame takes over its two-byte pair unless it is
 * a re-login answer, HandlerOf maps a type to its function, and RunHandler calls a handler and
 * turns an escaping error into an orderly end of the program. The tests build frames by type and
 * then read the kept pair, the model's revision and the recorded lobby, socket and desktop calls.
 */
#include "table/dispatch.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "chat/received_chat.h"
#include "table/login_answers.h"
#include "table/round_messages.h"
#include "table/seating.h"
#include "table/settlement.h"
#include "table_fixture.h"

namespace tandrel {
namespace {

class DispatchTest : public TableFixture {
protected:
    Frame FrameWithPair(std::uint8_t type, std::uint8_t first, std::uint8_t second) {
        Frame frame = FrameOfType(type);
        frame[offset::kKeptPair] = first;
        frame[offset::kKeptPair + 1] = second;
        frame[offset::kParam15] = 1;  // a re-login answer that accepts, so nothing ends
        return frame;
    }
};

TEST_F(DispatchTest, EveryTypeButTheReloginAnswerReplacesTheKeptPair) {
    struct Case {
        std::uint8_t type;
        bool replaces;
    };
    // Type 29 alone keeps the old pair; the others here replace it, whether they have a handler,
    // like 18, or none, like 0, 6 and 255.
    const Case cases[] = {{29, false}, {6, true}, {255, true}, {0, true}, {18, true}};
    for (const Case& c : cases) {
        // Set back on each pass, since the case before may have replaced it.
        client->net.KeptPair = {0x11, 0x22};
        DispatchFrame(client->context, FrameWithPair(c.type, 0xA5, 0x5A));
        const std::array<std::uint8_t, 2> expected =
            c.replaces ? std::array<std::uint8_t, 2>{0xA5, 0x5A} : std::array<std::uint8_t, 2>{0x11, 0x22};
        EXPECT_EQ(client->net.KeptPair, expected) << "type " << int{c.type};
    }
}

TEST_F(DispatchTest, UnknownTypesChangeNothingButTheKeptPair) {
    for (std::uint8_t type : {0, 4, 6, 8, 17, 24, 28, 255}) {
        // The revision moves when the model changes, so an equal value afterwards shows that the
        // frame altered no control.
        const std::uint64_t revision = client->model.Revision();
        DispatchFrame(client->context, FrameWithPair(type, 1, 2));
        EXPECT_EQ(client->model.Revision(), revision) << int{type};
    }
    EXPECT_TRUE(fake.lobby.Records().empty());
    EXPECT_TRUE(fake.socket.Writes().empty());
    EXPECT_FALSE(client->Ended);
}

TEST(DispatchCatalogueTest, EachIncomingTypeHasItsHandler) {
    struct Case {
        std::uint8_t type;
        FrameHandler handler;
    };
    const Case cases[] = {
        {1, DealHand},    {2, BettingOpen},   {3, BankerCall},   {5, BetPlaced},         {7, HandShown},
        {9, SettleRound}, {16, SeatStatus},   {18, LoginAnswer}, {19, ChatLineReceived}, {20, SeatInfo},
        {21, PlayerLeft}, {22, ServerNotice}, {23, PlayerReady}, {29, ReconnectAnswer},
    };
    int routed = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(HandlerOf(c.type), c.handler) << int{c.type};
    }
    // Walking all 256 types catches a handler added for a type the table above does not list. The
    // counter is an int because a std::uint8_t would wrap from 255 to 0 and never end the loop.
    for (int type = 0; type < 256; ++type) {
        if (HandlerOf(static_cast<std::uint8_t>(type)) != nullptr) ++routed;
    }
    EXPECT_EQ(routed, static_cast<int>(std::size(cases)));
}

// These stand in for a handler that fails halfway.
void RunsOutOfMemory(TableContext&, const Frame&) { throw std::bad_alloc(); }
// Relies on Control throwing when the form has no item of that name.
void LooksForAMissingControl(TableContext& client, const Frame&) { Control(client.view.MainForm, "NoSuchControl"); }
void MarksTheTable(TableContext& client, const Frame&) { client.table.GamesPlayed = 7; }

class HandlerErrorTest : public TableFixture, public ::testing::WithParamInterface<FrameHandler> {};

// Both errors must end the same way: lobby restored, Ended set and the program ended exactly once,
// without the exception reaching the caller.
TEST_P(HandlerErrorTest, AnErrorInAHandlerRestoresTheLobbyAndEnds) {
    RunHandler(client->context, FrameOfType(1), GetParam());
    EXPECT_TRUE(LobbyRestored());
    EXPECT_TRUE(client->Ended);
    EXPECT_EQ(fake.desktop.EndProgramCalls(), 1);
}

// Function pointers have no readable name, so the lambda supplies the test suffixes.
INSTANTIATE_TEST_SUITE_P(FailingHandlers, HandlerErrorTest, ::testing::Values(RunsOutOfMemory, LooksForAMissingControl),
                         [](const ::testing::TestParamInfo<FrameHandler>& info) {
                             return info.param == RunsOutOfMemory ? "OutOfMemory" : "MissingControl";
                         });

TEST_F(DispatchTest, AHandlerThatSucceedsLeavesTheProgramRunning) {
    RunHandler(client->context, FrameOfType(1), MarksTheTable);
    EXPECT_EQ(client->table.GamesPlayed, 7);
    EXPECT_FALSE(client->Ended);
    EXPECT_FALSE(LobbyRestored());
    EXPECT_EQ(fake.desktop.EndProgramCalls(), 0);
}

}  // namespace
}  // namespace tandrel
