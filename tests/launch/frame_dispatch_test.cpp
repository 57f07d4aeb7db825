/*
 * Checks what handling one server frame does to the client, at two levels. DispatchFrame gets
 * whole frames, to show which types replace the kept pair and that unknown types have no other
 * effect; HandlesType is compared with the message catalogue for each possible type byte.
 * RunHandler gets small callables instead of real handlers, to show that an exception restores the
 * lobby and ends the program, while a normal return does neither.
 */
#include "launch/frame_dispatch.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "table/table_fixture.h"
#include "view/table_controls.h"
#include "wire/message_types.h"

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
    // 29 is the re-login answer: after it the pair is still 0x11, 0x22, while the other types
    // leave 0xA5, 0x5A. The pair is set afresh for each case, so no case sees the result of the
    // one before.
    const Case cases[] = {{29, false}, {6, true}, {255, true}, {0, true}, {18, true}};
    for (const Case& c : cases) {
        client->transport.net.KeptPair = {0x11, 0x22};
        DispatchFrame(*client, FrameWithPair(c.type, 0xA5, 0x5A));
        const std::array<std::uint8_t, 2> expected =
            c.replaces ? std::array<std::uint8_t, 2>{0xA5, 0x5A} : std::array<std::uint8_t, 2>{0x11, 0x22};
        EXPECT_EQ(client->transport.net.KeptPair, expected) << "type " << int{c.type};
    }
}

TEST_F(DispatchTest, UnknownTypesChangeNothingButTheKeptPair) {
    for (std::uint8_t type : {0, 4, 6, 8, 17, 24, 28, 255}) {
        // Taken before the dispatch, so that a change of the model by this one type shows as a
        // different number.
        const std::uint64_t revision = client->model.Revision();
        DispatchFrame(*client, FrameWithPair(type, 1, 2));
        EXPECT_EQ(client->model.Revision(), revision) << int{type};
    }
    EXPECT_TRUE(fake.lobby.Records().empty());
    EXPECT_TRUE(fake.socket.Writes().empty());
    EXPECT_FALSE(client->Ended());
}

// Every message the server sends has a handler but the keep-alive answer, which only keeps the connection busy;
// no number outside the catalogue's incoming list reaches one.
TEST(DispatchCatalogueTest, EachIncomingTypeButTheKeepAliveAnswerHasAHandler) {
    // An int counter, because a std::uint8_t wraps from 255 to 0 and the loop would not end.
    for (int type = 0; type < 256; ++type) {
        bool incoming = false;
        for (const MessageType& known : kMessageTypes) {
            // The direction counts as well as the number: a type listed only as going to the
            // server is not incoming.
            incoming = incoming || (known.direction == Direction::ToClient && known.number == type);
        }
        const bool expected = incoming && type != msg::kKeepAliveAnswer;
        EXPECT_EQ(HandlesType(static_cast<std::uint8_t>(type)), expected) << type;
    }
}

using FailingHandler = void (*)(Client&);

// These stand in for a handler that fails halfway.
void RunsOutOfMemory(Client&) { throw std::bad_alloc(); }
// The lookup has to throw for an unknown name; if it returned, RunHandler would see a success and
// the test would fail.
void LooksForAMissingControl(Client& client) { Control(client.view.MainForm, "NoSuchControl"); }

class HandlerErrorTest : public TableFixture, public ::testing::WithParamInterface<FailingHandler> {};

TEST_P(HandlerErrorTest, AnErrorInAHandlerRestoresTheLobbyAndEnds) {
    RunHandler(*client, [&] { GetParam()(*client); });
    EXPECT_TRUE(LobbyRestored());
    EXPECT_TRUE(client->Ended());
    EXPECT_EQ(fake.desktop.EndProgramCalls(), 1);
}

INSTANTIATE_TEST_SUITE_P(FailingHandlers, HandlerErrorTest, ::testing::Values(RunsOutOfMemory, LooksForAMissingControl),
                         [](const ::testing::TestParamInfo<FailingHandler>& info) {
                             // Any handler but the first is named MissingControl, so a third one
                             // needs a name of its own here: test names within a suite must
                             // differ.
                             return info.param == RunsOutOfMemory ? "OutOfMemory" : "MissingControl";
                         });

TEST_F(DispatchTest, AHandlerThatSucceedsLeavesTheProgramRunning) {
    RunHandler(*client, [&] { client->table.GamesPlayed = 7; });
    EXPECT_EQ(client->table.GamesPlayed, 7);
    EXPECT_FALSE(client->Ended());
    EXPECT_FALSE(LobbyRestored());
    EXPECT_EQ(fake.desktop.EndProgramCalls(), 0);
}

}  // namespace
}  // namespace tandrel
