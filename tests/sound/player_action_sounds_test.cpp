// The sounds of the player's own actions: raising and lowering cards, the hint, declining the banker, a hand sent
// without a bull, and the own bet; each under its switch.
#include <gtest/gtest.h>

#include "sound/sound_calls.h"
#include "table/action_fixture.h"
#include "table/betting.h"
#include "table/bull_picking.h"

namespace tandrel {
namespace {

constexpr int kLeftButton = 1;
constexpr int kDecline = 0;
constexpr int kCall = 1;
constexpr int kHint = 3;

// Cards 2, 3, 4 (2 + 3 + 5) make the bull.
constexpr std::array<std::int32_t, 5> kBullHand = {Card(7, 10), Card(9, 11), Card(2, 12), Card(3, 13), Card(5, 14)};
// No three of ace, ace, two, two, four sum to a multiple of ten.
constexpr std::array<std::int32_t, 5> kNoBullHand = {Card(1, 30), Card(1, 31, 2), Card(2, 32), Card(2, 33, 2),
                                                     Card(4, 34)};

class SoundActionTest : public ActionFixture {
protected:
    // Clearing drops the calls of start-up from the record, so Played holds only what a test sets
    // off. The channel itself is untouched, and the music of start-up is still playing on it.
    SoundActionTest() {
        Table().BullPickOpen = true;
        Table().Countdown = 12;
        fake.sound.ClearCalls();
    }

    std::vector<std::string> Played() const { return EffectFiles(fake.sound); }
    SoundSwitches& Switches() { return client->sounds.switches; }
    // Takes a position in the hand, counted from 0, and passes on the index of that card's
    // control, which is what the handler expects.
    void Click(int j) {
        OwnCardMouseDown(client->view, client->table, client->pick, client->transport, client->sounds, OwnCard(j).index,
                         kLeftButton);
    }
};

TEST_F(SoundActionTest, ARaisedCardAndALoweredCardEachClickWithTheSystemSounds) {
    DealOwnHand(kBullHand);
    // The first click raises the card and the second lowers it. The third raises it again without
    // a sound, and the card ending up raised shows that the switch mutes the click and not the
    // move.
    Click(1);
    Click(1);
    Switches().SystemSoundOn = false;
    Click(1);
    EXPECT_EQ(Played(), (std::vector<std::string>{"sys020.wav", "sys030.wav"}));
    EXPECT_TRUE(Raised(1));
}

TEST_F(SoundActionTest, TheHintClicksEveryCardInHandOrderThenPlaysItsOwnSound) {
    struct Case {
        bool systemOn;
        bool functionOn;
        std::vector<std::string> played;
    };
    // In the hand 7, 9, 2, 3, 5 the bull is 2 + 3 + 5 = 10. The 7 and the 9 give sys030 and the
    // three bull cards sys020, all under the system switch; sys110 follows under the function
    // switch.
    const Case cases[] = {
        {true, true, {"sys030.wav", "sys030.wav", "sys020.wav", "sys020.wav", "sys020.wav", "sys110.wav"}},
        {false, true, {"sys110.wav"}},
        {true, false, {"sys030.wav", "sys030.wav", "sys020.wav", "sys020.wav", "sys020.wav"}},
    };
    for (const Case& c : cases) {
        DealOwnHand(kBullHand);
        // The action is opened anew for each case, so that silence can only come from the switches
        // and not from an action an earlier case has closed.
        Table().ActionOpen = true;
        Switches().SystemSoundOn = c.systemOn;
        Switches().FunctionSoundOn = c.functionOn;
        fake.sound.ClearCalls();
        OperationClick(client->view, client->table, client->pick, client->transport, client->sounds, kHint);
        EXPECT_EQ(Played(), c.played) << c.systemOn << c.functionOn;
    }
}

TEST_F(SoundActionTest, DecliningTheBankerSoundsWithTheFunctionSoundsAndCallingItIsSilent) {
    OperationClick(client->view, client->table, client->pick, client->transport, client->sounds, kCall);
    EXPECT_TRUE(Played().empty());
    Table().ActionOpen = true;
    OperationClick(client->view, client->table, client->pick, client->transport, client->sounds, kDecline);
    EXPECT_EQ(Played(), std::vector<std::string>{"sys080.wav"});
    Table().ActionOpen = true;
    Switches().FunctionSoundOn = false;
    OperationClick(client->view, client->table, client->pick, client->transport, client->sounds, kDecline);
    // The record is not cleared in between, so a size of 1 is the sound of the first decline and
    // the second has added nothing.
    EXPECT_EQ(Played().size(), 1u);
}

TEST_F(SoundActionTest, AHandWithoutABullSoundsWhenSentUnlessTheTableIsMinimised) {
    struct Case {
        bool minimised;
        bool systemOn;
        bool sounds;
    };
    // The first case sounds; each of the others changes one condition and must be silent. The file
    // is the one that declining the banker plays, but here it hangs on the system switch instead
    // of the function switch.
    for (const Case& c : {Case{false, true, true}, Case{true, true, false}, Case{false, false, false}}) {
        DealOwnHand(kNoBullHand);
        Table().ActionOpen = true;
        Table().HandCategory = 0;
        Main().minimized = c.minimised;
        Switches().SystemSoundOn = c.systemOn;
        fake.sound.ClearCalls();
        ShowHand(client->view, client->table, client->pick, client->transport, client->sounds);
        EXPECT_EQ(Played(), c.sounds ? std::vector<std::string>{"sys080.wav"} : std::vector<std::string>{})
            << c.minimised << c.systemOn;
    }
}

TEST_F(SoundActionTest, ABullSentIsSilent) {
    DealOwnHand(kBullHand);
    // Positions 2, 3 and 4 hold 2, 3 and 5, which sum to 10. The record is not cleared afterwards,
    // so raising the cards through the fixture has to be silent as well.
    Raise({2, 3, 4});
    ShowHand(client->view, client->table, client->pick, client->transport, client->sounds);
    EXPECT_TRUE(Played().empty());
}

TEST_F(SoundActionTest, TheOwnBetPlaysItsSoundWithTheSystemSounds) {
    Main().SetCaption(Ctl("Cash_other0"), u"100");
    SendCoinClick(client->view, client->table, client->transport, client->sounds);
    EXPECT_EQ(Played(), std::vector<std::string>{"showmoney.wav"});
    Switches().SystemSoundOn = false;
    // The amount is entered again, so that a missing amount cannot be the reason for the silence.
    Main().SetCaption(Ctl("Cash_other0"), u"100");
    SendCoinClick(client->view, client->table, client->transport, client->sounds);
    EXPECT_EQ(Played().size(), 1u);
}

TEST_F(SoundActionTest, WithTheBetSoundMissingTheBetIsSilentAndTheMusicHasStopped) {
    ASSERT_TRUE(fake.sound.ChannelState(kEffectChannel).playing) << "the music from start-up";
    // The channel is stopped before the new file is loaded, so a failed load leaves it empty: the
    // music is gone and nothing takes its place. A missing file is not a failed device, so both
    // switches stay on.
    fake.sound.SetUnreadable(client->sounds.files.Of(TableSound::BetPlaced));
    Main().SetCaption(Ctl("Cash_other0"), u"100");
    SendCoinClick(client->view, client->table, client->transport, client->sounds);
    EXPECT_FALSE(fake.sound.ChannelState(kEffectChannel).playing);
    EXPECT_TRUE(fake.sound.ChannelState(kEffectChannel).path.empty());
    EXPECT_TRUE(Switches().FunctionSoundOn);
    EXPECT_TRUE(Switches().SystemSoundOn);
    EXPECT_EQ(QueuedFrames().size(), 1u) << "the bet itself went out";
}

}  // namespace
}  // namespace tandrel
