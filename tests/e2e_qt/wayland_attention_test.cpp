// The turn alert of the real program as a pure Wayland client: while the player is on another workspace, the player's
// turn makes the compositor mark the table urgent (sway, which has the xdg-activation protocol), without taking the
// player back to it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "live_client.h"
#include "private_sway.h"
#include "round_frames.h"
#include "scripted_server.h"

namespace tandrel::e2e {
namespace {

using namespace std::chrono_literals;

TEST(WaylandAttention, ThePlayersTurnMarksTheTableUrgentWhileThePlayerIsOnAnotherWorkspace) {
    PrivateSway sway;
    ASSERT_FALSE(sway.Socket().empty()) << "sway did not come up\n" << sway.Diagnostics();
    ScriptedServer server;
    ASSERT_GT(server.Port(), 0);
    LiveClient client;
    ASSERT_TRUE(client.Prepare()) << client.Diagnostics();
    ASSERT_TRUE(client.Start(LaunchLine("ann", server.Port()), sway.Socket())) << client.Diagnostics();
    ASSERT_TRUE(WaitUntil([&] { return !server.Frames().empty(); }, 20s)) << client.Diagnostics();
    ASSERT_TRUE(server.Send(LoginAccepted(10)));
    for (const WireFrame& seated : FourSeated()) ASSERT_TRUE(server.Send(seated));
    ASSERT_TRUE(WaitUntil([&] { return sway.Shows(client.Pid()); }, 20s)) << client.Diagnostics() << sway.Diagnostics();

    // The player goes to another workspace.
    ASSERT_TRUE(WaitUntil([&] { return sway.Focused(client.Pid()); }, 10s)) << sway.Diagnostics();
    ASSERT_TRUE(sway.Command("workspace 2"));
    ASSERT_TRUE(WaitUntil([&] { return !sway.Focused(client.Pid()); }, 10s)) << sway.Diagnostics();
    EXPECT_FALSE(sway.Urgent(client.Pid()));

    // The round's first ask is the player's turn to call the banker.
    ASSERT_TRUE(server.Send(BankerCall(kOwnSeat, 0, 0x01020304)));
    EXPECT_TRUE(WaitUntil([&] { return sway.Urgent(client.Pid()); }, 5s)) << client.Diagnostics() << sway.Diagnostics();
    EXPECT_FALSE(sway.Focused(client.Pid())) << "the alert took the focus";
    EXPECT_TRUE(client.Running()) << client.Diagnostics();
}

}  // namespace
}  // namespace tandrel::e2e
