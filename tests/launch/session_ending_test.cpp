// The desktop session ends or the terminal's Ctrl-C: the program leaves the table as the exit dialog's confirm does
// and ends with status 0, whatever the server does meanwhile.
#include <gtest/gtest.h>

#include <algorithm>

#include "launch/client.h"
#include "launch/program_end.h"
#include "table/table_fixture.h"
#include "wire/frame.h"
#include "wire/message_types.h"

namespace tandrel {
namespace {

class SessionEndingTest : public TableFixture {
protected:
    void SeatAtLiveTable() {
        ConnectSocket();
        client->transport.net.GameDataMode = true;
        client->transport.TimerBong->SetEnabled(true);
        client->table.LoggedIn = true;
        client->table.Seats[0].SeatBit = 2;
    }

    int LeaveFramesSent() const {
        const auto& writes = fake.socket.Writes();
        return static_cast<int>(std::count_if(writes.begin(), writes.end(), [](const FakeSocket::Bytes& write) {
            return write.size() == kFrameSize && write[offset::kType] == msg::kReadyOrLeave &&
                   write[offset::kParam15] == 0;
        }));
    }
};

TEST_F(SessionEndingTest, ASeatedPlayerLeavesRestoresTheLobbyAndEndsWithStatusZero) {
    SeatAtLiveTable();
    client->OnEndSignal();
    EXPECT_EQ(LeaveFramesSent(), 1);
    EXPECT_TRUE(LobbyRestored());
    EXPECT_TRUE(fake.desktop.ProgramEnded());
    EXPECT_EQ(fake.desktop.ExitStatus(), kExitNormal);
    EXPECT_FALSE(client->transport.TimerBong->Enabled()) << "nothing may tick into a program that ended";
}

TEST_F(SessionEndingTest, ASecondSignalWhileTheFrameLeavesEndsAtOnceAndStillRestoresTheLobby) {
    SeatAtLiveTable();
    const std::int64_t start = fake.time.TickMs();
    // The server holds the table up: the second signal comes while the client still waits for the frame to leave.
    fake.time.After(50, [this] { client->OnEndSignal(); });
    client->OnEndSignal();
    EXPECT_TRUE(fake.desktop.ProgramEnded());
    EXPECT_EQ(fake.desktop.ExitStatus(), kExitNormal);
    EXPECT_EQ(LeaveFramesSent(), 1);
    EXPECT_TRUE(LobbyRestored());
    EXPECT_LT(fake.time.TickMs() - start, 3000);
}

TEST_F(SessionEndingTest, WithoutATableOrALobbyItStillEnds) {
    fake.lobby.RemoveWindow(kLobbyTitle);
    client->OnEndSignal();
    EXPECT_EQ(LeaveFramesSent(), 0) << "no frame without a connection";
    EXPECT_FALSE(LobbyRestored());
    EXPECT_TRUE(fake.desktop.ProgramEnded());
    EXPECT_EQ(fake.desktop.ExitStatus(), kExitNormal);
}

TEST_F(SessionEndingTest, ASignalAfterTheEndChangesNothing) {
    SeatAtLiveTable();
    client->OnEndSignal();
    const std::size_t writes = fake.socket.Writes().size();
    client->OnEndSignal();
    EXPECT_EQ(fake.socket.Writes().size(), writes);
}

}  // namespace
}  // namespace tandrel
