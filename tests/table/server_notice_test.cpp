/*
 * Checks that a server notice stops play, shows its text in a window of its own and takes the
 * connection down, while the program itself keeps running. The fixture starts with an open socket
 * and running timers, so each test sees them being shut. A fake clock records the waits.
 */
#include <gtest/gtest.h>

#include "table/login_answers.h"
#include "table_fixture.h"
#include "wire/rings.h"

namespace tandrel {
namespace {

class ServerNoticeTest : public TableFixture {
protected:
    // The watcher stands for any other timer: with a tick each 500 ms, the 4000 ms of waiting
    // would give 8 ticks if timers ran.
    ServerNoticeTest() {
        ConnectSocket();
        client->transport.TimerBong->SetEnabled(true);
        // Timers must not run while the notice blocks the window.
        watcher = fake.time.CreateTimer();
        watcher->SetInterval(500);
        watcher->SetTick([this] { ++watcherTicks; });
        watcher->SetEnabled(true);
    }

    // The tick captures this, so the fixture owns the timer and it goes away with the counter it
    // changes.
    std::unique_ptr<Timer> watcher;
    int watcherTicks = 0;
};

// State, countdown, counters and both rings are filled first, so each reset is visible.
TEST_F(ServerNoticeTest, ShowsTheNoticeAndDropsTheTable) {
    TableState& t = client->table;
    t.RoundActive = true;
    t.ContinueCountdownOn = true;
    t.GamesPlayed = 3;
    t.SeatedCount = 4;
    client->transport.net.RecvWrite = kFrameSize;  // a frame waiting
    client->transport.net.SendWrite = kFrameSize;
    Frame frame = FrameOfType(22);
    PutAscii(frame, 16, "Notice: ");
    PutBytes(frame, 24, {0xC9, 0xBD, 0xD7, 0xAF, '!'});
    const std::int64_t before = fake.time.TickMs();

    ServerNotice(client->view, client->table, client->transport, client->gbk, client->ports.waits,
                 server_notice::Read(frame));

    EXPECT_FALSE(t.RoundActive);
    EXPECT_FALSE(t.ContinueCountdownOn);
    EXPECT_EQ(fake.time.SleepLog(), (std::vector<double>{2, 2}));
    EXPECT_EQ(fake.time.TickMs() - before, 4000);
    EXPECT_EQ(watcherTicks, 0);
    EXPECT_EQ(Control(client->view.frmOtherExit, "Label1").caption, u"Notice: 山庄!");
    EXPECT_TRUE(client->view.frmOtherExit.visible);
    EXPECT_TRUE(client->view.frmOtherExit.topmost);
    EXPECT_EQ(fake.socket.State(), kSocketClosed);
    EXPECT_FALSE(client->transport.TimerBong->Enabled());
    EXPECT_EQ(FillLevel(client->transport.net.RecvRead, client->transport.net.RecvWrite), 0u);
    EXPECT_EQ(FillLevel(client->transport.net.SendRead, client->transport.net.SendWrite), 0u);
    EXPECT_EQ(t.GamesPlayed, 0);
    EXPECT_EQ(t.SeatedCount, 0);
    EXPECT_FALSE(client->Ended());
}

// The letters end at byte 214 and the lead byte sits in 215, the field's last. Unlike a nickname,
// the notice takes its second byte from 216.
TEST_F(ServerNoticeTest, ANoticeFillingTheFieldTakesItsLastTrailFromPastTheField) {
    Frame frame = FrameOfType(22);
    PutAscii(frame, 16, std::string(199, 'x'));
    PutBytes(frame, 215, {0xC9, 0xBD});
    ServerNotice(client->view, client->table, client->transport, client->gbk, client->ports.waits,
                 server_notice::Read(frame));
    EXPECT_EQ(Control(client->view.frmOtherExit, "Label1").caption, std::u16string(199, u'x') + u"山");
}

}  // namespace
}  // namespace tandrel
