// A table on its own, with a host that keeps what the table asks of the server: players who can no longer cover
// the smallest bet leave the table, people for good and bots with a fresh purse.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "tableserver/table.h"
#include "text/gbk.h"
#include "wire/frame_fields.h"

namespace tandrel::tableserver {
namespace {

class RecordingHost final : public TableHost {
public:
    void Mail(ConnectionId to, std::uint8_t, std::uint16_t, Frame frame) override { mail[to].push_back(frame); }
    void HangUp(ConnectionId connection) override { hungUp.push_back(connection); }
    void Departed(const Profile& player) override { departed.push_back(player); }

    std::map<ConnectionId, std::vector<Frame>> mail;
    std::vector<ConnectionId> hungUp;
    std::vector<Profile> departed;
};

TEST(OutOfCoinsTest, ABrokePersonIsToldAndLetGoAndBrokeBotsComeBackWithNewCoins) {
    RecordingHost host;
    GbkCodec gbk;
    Random random(11);
    TableRules rules;
    // The smallest bet at the highest multiplier: 100 x 50 = 5000 coins are needed to stay.
    rules.payouts.multiplier[13] = 50;
    Table table(host, gbk, random, rules, 0);
    Profile poor;
    poor.account = "poor";
    poor.nickName = u"poor";
    poor.coins = 1000;
    table.SeatPerson(1, 5, 77, poor, 0);

    std::int64_t now = 0;
    bool played = false;
    while (now < 400000 && !(played && table.phase() == Phase::Waiting)) {
        played = played || table.phase() == Phase::Showing;
        now = table.NextDue();
        table.Tick(now);
    }
    ASSERT_TRUE(played);

    const std::vector<Frame>& got = host.mail[5];
    std::size_t result = got.size();
    for (std::size_t i = 0; i < got.size(); ++i) {
        if (got[i][3] == msg::kRoundResult) result = i;
    }
    ASSERT_LT(result + 1, got.size());
    const Frame& broke = got[result + 1];
    EXPECT_EQ(broke[3], msg::kSeatStatus);
    EXPECT_EQ(broke[15], 3);
    EXPECT_TRUE(broke[6] & SeatBit(1));
    EXPECT_EQ(got.size(), result + 2) << "nothing more goes to a person who is out";
    EXPECT_EQ(host.hungUp, std::vector<ConnectionId>{5});
    ASSERT_EQ(host.departed.size(), 1u);
    EXPECT_EQ(host.departed[0].account, "poor");
    EXPECT_LT(host.departed[0].coins, 5000);
    for (int seat = 0; seat < kSeats; ++seat) {
        EXPECT_FALSE(table.seatAt(seat).IsPerson());
        EXPECT_GE(table.seatAt(seat).player.coins, 5000) << "every bot can play the next round";
    }
    EXPECT_FALSE(table.HasPeople());
}

}  // namespace
}  // namespace tandrel::tableserver
