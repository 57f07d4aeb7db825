// The server's frames handed to a real client core, as its pump would hand them: two whole rounds must leave the
// client at the table, showing every player's coins, level and hand as the server has them.
#include <gtest/gtest.h>

#include <memory>

#include "launch/client.h"
#include "launch/frame_dispatch.h"
#include "launch/start_up.h"
#include "platform/fake/fake_platform.h"
#include "rules/card_code.h"
#include "rules/level_titles.h"
#include "server_fixture.h"
#include "view/dealing.h"
#include "view/table_controls.h"
#include "wire/outgoing.h"

namespace tandrel::tableserver {
namespace {

// Fifteen fields; proxy type 3 opens no connection: the test carries the frames.
constexpr char16_t kLaunchLine[] = u"anna$key$127.0.0.1$8001$Room 1$3$$0$$$0$Lobby$Cap$$$";

// Joins two halves in one process: the server from ServerFixture and a client on a fake platform.
// No socket lies between them; the test passes server frames to DispatchFrame and sends the
// client's answers with Send.
class ClientCompatTest : public ServerFixture {
protected:
    // The order matters: screen and launch string must be in place before StartUp reads them, and
    // the lobby window takes its title from the client's launch data, so it is added afterwards.
    ClientCompatTest() {
        fake.desktop.SetScreenPixels(1024, 768);
        fake.desktop.SetLaunchString(kLaunchLine);
        StartUp(*client);
        fake.lobby.AddWindow(client->launch.LobbyTitle);
    }

    // Turns a server seat into the client's position, where the own seat is 0. With anna in seat
    // 3, seat 2 gives (2 - 3 + 4) % 4 = 3. Adding kSeats keeps the left side from going negative,
    // which % would carry into the result.
    int PositionOf(int seat) const { return (seat - SeatOf(anna) + kSeats) % kSeats; }

    // Hands every frame to the client and answers the way its buttons would, until `results` results came.
    void PlayRounds(int results) {
        int seen = 0;
        const std::uint8_t own = BitOf(anna);
        RunAnswering(anna, 400000 * results, [&](const Frame& f) {
            // The client handles the frame before the answer is built, because the bet limit and
            // the card ids below are read from the state this call updates.
            DispatchFrame(*client, f);
            EXPECT_FALSE(client->Ended()) << "the client left the table at a frame of type " << int(f[3]);
            switch (f[3]) {
                case msg::kBankerCall:
                    // Byte 11 is 0 while a seat is being asked and 1 once the banker is named, so
                    // a named banker gets no answer even when it is anna.
                    if (f[11] == 0 && f[6] == own) Send(anna, BankerChoiceFrame(own, 1));
                    break;
                case msg::kBettingOpen:
                    // A nonzero byte 11 tells the banker to wait for the others' bets.
                    if (f[11] == 0) Send(anna, BetFrame(own, client->table.MaxBet));
                    break;
                case msg::kDealHand: {
                    std::array<std::uint8_t, 5> ids{};
                    for (int k = 0; k < 5; ++k) ids[k] = CardId(client->table.Seats[0].Cards[k].Code);
                    Send(anna, ShowHandFrame(own, 0, ids, std::array<bool, 5>{}));
                    break;
                }
                case msg::kRoundResult:
                    // Returns before sending Ready after the last result, so no further round
                    // changes the coins before they are compared.
                    if (++seen == results) return true;
                    Send(anna, ReadyFrame(own));
                    break;
                default:
                    break;
            }
            // Stops early if the client has left; the count below then falls short and reports it.
            return client->Ended();
        });
        ASSERT_EQ(seen, results);
    }

    void ExpectTheClientShowsWhatTheServerHas() {
        const Table& table = TableOf(anna);
        int rightLevels = 0;
        for (int seat = 0; seat < kSeats; ++seat) {
            const Profile& player = table.seatAt(seat).player;
            const int p = PositionOf(seat);
            const PlayerInfo& shown = client->table.Players[p];
            EXPECT_EQ(shown.NickName, player.nickName) << "seat " << seat;
            EXPECT_EQ(shown.Coins, static_cast<double>(player.coins)) << "seat " << seat;
            EXPECT_EQ(shown.Wins, player.wins) << "seat " << seat;
            EXPECT_EQ(shown.Losses, player.losses) << "seat " << seat;
            const std::u16string level = Control(client->view.MainForm, "Level", p).caption;
            // Other seats may differ in one case, because in a result frame the level byte of the
            // first entry is also the low byte of the second entry's amount.
            if (level == LevelTitle(LevelOfCoins(player.coins))) ++rightLevels;
            if (p == 0) {
                EXPECT_EQ(level, LevelTitle(LevelOfCoins(player.coins))) << "the own level is always right";
            }
        }
        EXPECT_GE(rightLevels, 3);
        EXPECT_EQ(client->table.RoundTag, table.RoundTag());
        EXPECT_EQ(client->table.Seats[0].SeatBit, BitOf(anna));
    }

    // Declared before the client, so it is built first and destroyed last; the client is
    // constructed on its ports.
    FakePlatform fake;
    std::unique_ptr<Client> client = std::make_unique<Client>(fake.Ports());
    ConnectionId anna = 0;
};

TEST_F(ClientCompatTest, TwoRoundsLeaveTheClientShowingTheServersTable) {
    anna = Join("anna");
    // The frames from joining are handed over first, since PlayRounds expects a client that is
    // logged in and seated.
    for (const Frame& f : Take(anna)) DispatchFrame(*client, f);
    ASSERT_FALSE(client->Ended());
    ASSERT_TRUE(client->table.LoggedIn);
    EXPECT_EQ(client->table.SeatedCount, 4);
    Send(anna, ReadyFrame(BitOf(anna)));
    PlayRounds(2);
    ExpectTheClientShowsWhatTheServerHas();
}

}  // namespace
}  // namespace tandrel::tableserver
