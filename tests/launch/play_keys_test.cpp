// The keys that play the table, over the fake clock with the pump running: each key does what a click on its control
// does while that decision is open, in the chat box and on the table's surface alike, and nothing at any other time.
#include "view/play_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "launch/client.h"
#include "table/round_fixture.h"
#include "wire/round_result_message.h"

namespace tandrel {
namespace {

constexpr std::uint8_t kChoiceTypes[] = {msg::kBankerChoice, msg::kBet, msg::kShowHand, msg::kReadyOrLeave};

// The decisions of a round, in order, each as the table stands when it is open (or, for the banker, when the others
// bet).
enum class Phase { Seated, AskedToCall, Betting, BankerWhileOthersBet, Dealt, Settled };
const char* NameOf(Phase phase) {
    constexpr const char* kNames[] = {"seated", "asked to call", "betting", "banker while others bet",
                                      "dealt",  "settled"};
    return kNames[static_cast<int>(phase)];
}
constexpr Phase kPhases[] = {Phase::Seated, Phase::Betting, Phase::AskedToCall, Phase::BankerWhileOthersBet,
                             Phase::Dealt,  Phase::Settled};

// The choice frames sent, as type, byte 11 and the bet amount.
struct SentChoice {
    std::uint8_t type;
    std::uint8_t param11;
    std::uint32_t amount;
    bool operator==(const SentChoice&) const = default;
};

// What the player can see of a decision.
struct Seen {
    std::vector<SentChoice> sent;
    std::u16string betAmount;
    std::vector<double> ownCardTops;
    bool promptShown = false;
    bool readyMark = false;
    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& seen, std::ostream* out) {
    *out << "sent";
    for (const SentChoice& choice : seen.sent) {
        *out << " (" << int(choice.type) << ", " << int(choice.param11) << ", " << choice.amount << ")";
    }
    *out << "; bet box \"" << std::string(seen.betAmount.begin(), seen.betAmount.end()) << "\"; own cards at";
    for (const double top : seen.ownCardTops) *out << " " << top;
    *out << (seen.promptShown ? "; prompt shown" : "") << (seen.readyMark ? "; ready" : "");
}

class PlayKeyTable {
public:
    // The table at `phase`, every decision before it answered with the mouse as a player (or the countdown) would.
    // With `answerTheAsk` false the server names the banker before the player answered.
    explicit PlayKeyTable(Phase phase, bool answerTheAsk = true) {
        table.GoLive();
        // As the seating leaves it: the window up and the continue button free.
        table.Main().minimized = false;
        table.Table().ContinueLocked = false;
        Run(200);
        if (phase == Phase::Seated) return;
        table.Arrive(BankerCallFrame(RoundTable::SeatOf(0), 0, 77));
        Run(200);
        if (phase == Phase::AskedToCall) return;
        if (answerTheAsk) Click(table.Ctl("Operation", kDeclineBankerButton));
        const bool banker = phase == Phase::BankerWhileOthersBet;
        table.Arrive(BankerCallFrame(banker ? RoundTable::SeatOf(0) : RoundTable::SeatOf(2), 1));
        table.Arrive(BettingOpenFrame(1000, 100, banker));
        Run(200);
        if (banker) return;
        // The knob in the middle of the bar, where either arrow moves it.
        const Item& bar = table.Ctl("zhutiao_img");
        Mouse(bar, MouseAction::Down, bar.left + bar.width / 2);
        if (phase == Phase::Betting) return;
        Click(table.Ctl("sendcoin"));
        table.Arrive(DealFrame(kBullOfEightHand));
        Run(7000);
        if (phase == Phase::Dealt) return;
        Click(table.Ctl("Operation", kHintButton));
        Click(table.Ctl("Operation", kShowHandButton));
        round_result::Message result;
        result.entries = {round_result::Entry{kOwnSeatBit, round_result::kOutcomeWon, 200},
                          round_result::Entry{RoundTable::SeatOf(1), round_result::kOutcomeLost, 200},
                          round_result::Entry{RoundTable::SeatOf(2)}, round_result::Entry{RoundTable::SeatOf(3)}};
        Frame frame{};
        round_result::Write(frame, result);
        table.Arrive(frame);
        Run(200);
    }

    void Run(std::int64_t ms) { table.fake.time.Advance(ms); }
    void Mouse(const Item& control, MouseAction action, double x) {
        table.client->OnItemEvent(ItemEvent{&table.Main(), &control, action, 1, x, control.top});
        Run(200);
    }
    void Click(const Item& control) { Mouse(control, MouseAction::Click, control.left + control.width / 2); }
    // A key as the shell reports it: into the chat box, which has the keyboard, or on the table's surface.
    void Press(int key, bool inChatBox) {
        KeyEvent event;
        event.form = &table.Main();
        event.item = inChatBox ? &table.Ctl("Chat") : nullptr;
        event.key = key;
        table.client->OnKey(event);
        Run(200);
    }

    Seen Look() {
        Seen seen;
        for (const FakeSocket::Bytes& write : table.fake.socket.Writes()) {
            if (write.size() != kFrameSize) continue;
            const std::uint8_t type = write[offset::kType];
            if (std::find(std::begin(kChoiceTypes), std::end(kChoiceTypes), type) == std::end(kChoiceTypes)) continue;
            const std::uint32_t amount = write[36] | write[37] << 8 | write[38] << 16 | write[39] << 24;
            seen.sent.push_back({type, write[offset::kParam11], amount});
        }
        seen.betAmount = table.Ctl("Cash_other0").caption;
        for (int i = 0; i < 5; ++i) seen.ownCardTops.push_back(table.Ctl("cardImage0", i).top);
        seen.promptShown = table.client->view.ui.ChuPai.form.visible;
        seen.readyMark = table.Ctl("ok", 0).visible;
        return seen;
    }

    RoundTable table;
};

using Check = std::function<void(const Seen& before, const Seen& after)>;

Check Sends(SentChoice choice) {
    return [choice](const Seen& before, const Seen& after) {
        ASSERT_EQ(after.sent.size(), before.sent.size() + 1);
        EXPECT_EQ(after.sent.back(), choice);
    };
}

Check BetShows(std::u16string amount) {
    return [amount](const Seen& before, const Seen& after) {
        EXPECT_EQ(after.betAmount, amount);
        EXPECT_EQ(after.sent, before.sent) << "moving the knob bets nothing";
    };
}

struct KeyCase {
    const char* name;
    PlayKey key;
    std::set<Phase> opens;
    Check check;
};

// One step of the knob is one pixel of its travel: (214 - 35) pixels from 100 to 1000.
const KeyCase kKeyCases[] = {
    {"call", kCallBankerKey, {Phase::AskedToCall}, Sends({msg::kBankerChoice, 1, 0})},
    {"decline", kDeclineBankerKey, {Phase::AskedToCall}, Sends({msg::kBankerChoice, 0, 0})},
    {"hint",
     kHintKey,
     {Phase::Dealt},
     [](const Seen& before, const Seen& after) {
         int raised = 0;
         for (int i = 0; i < 5; ++i) raised += after.ownCardTops[i] < before.ownCardTops[i];
         EXPECT_EQ(raised, 3) << "the bull's three cards go up";
         EXPECT_EQ(after.sent, before.sent);
     }},
    {"show",
     kShowHandKey,
     {Phase::Dealt},
     [](const Seen& before, const Seen& after) {
         EXPECT_TRUE(after.promptShown) << "a bull is there to pick first";
         EXPECT_EQ(after.sent, before.sent);
     }},
    {"bet", kBetKey, {Phase::Betting}, Sends({msg::kBet, 0, 550})},
    {"continue",
     kContinueKey,
     {Phase::Seated, Phase::Settled},
     [](const Seen& before, const Seen& after) {
         EXPECT_TRUE(after.readyMark);
         ASSERT_EQ(after.sent.size(), before.sent.size() + 1);
         EXPECT_EQ(after.sent.back().type, msg::kReadyOrLeave);
     }},
    {"a step up", kBetStepUpKey, {Phase::Betting}, BetShows(u"555")},
    {"a step down", kBetStepDownKey, {Phase::Betting}, BetShows(u"545")},
    {"the largest bet", kLargestBetKey, {Phase::Betting}, BetShows(u"1000")},
    {"the smallest bet", kSmallestBetKey, {Phase::Betting}, BetShows(u"100")},
};

TEST(PlayKeysTest, EachKeyActsAsItsControlWhileItsDecisionIsOpenAndNeverOtherwise) {
    for (const KeyCase& c : kKeyCases) {
        for (const Phase phase : kPhases) {
            for (const bool inChatBox : {true, false}) {
                SCOPED_TRACE(std::string(c.name) + ", " + NameOf(phase) +
                             (inChatBox ? ", in the chat box" : ", on the table"));
                PlayKeyTable t(phase);
                const Seen before = t.Look();
                t.Press(c.key.code, inChatBox);
                const Seen after = t.Look();
                if (c.opens.count(phase) != 0) {
                    c.check(before, after);
                } else {
                    EXPECT_EQ(after, before) << "the key acted while its decision was not open";
                }
            }
        }
    }
}

// A key asks of its control what the mouse asks: shown, enabled, on a window that is up.
TEST(PlayKeysTest, AKeyForADisabledButtonOrOnAMinimisedTableDoesNothing) {
    for (const bool minimised : {false, true}) {
        PlayKeyTable t(Phase::AskedToCall);
        if (minimised) {
            t.table.Main().minimized = true;
        } else {
            t.table.Main().SetEnabled(t.table.Ctl("Operation", kCallBankerButton), false);
        }
        const Seen before = t.Look();
        t.Press(kCallBankerKey.code, true);
        EXPECT_EQ(t.Look(), before) << (minimised ? "minimised" : "disabled");
    }
}

// Unanswered, the banker call's buttons stay under the show and hint buttons, which share their places: the mouse
// cannot reach them there, and neither can their keys.
TEST(PlayKeysTest, TheCallKeysDoNotReachCallButtonsCoveredByTheShowAndHintButtons) {
    PlayKeyTable t(Phase::Dealt, false);
    ASSERT_TRUE(t.table.Ctl("Operation", kCallBankerButton).visible);
    const Seen before = t.Look();
    t.Press(kCallBankerKey.code, true);
    t.Press(kDeclineBankerKey.code, true);
    EXPECT_EQ(t.Look(), before);
}

// The arrows hold the knob at the ends, as dragging it past them does.
TEST(PlayKeysTest, TheArrowsStopAtTheEndsOfTheBar) {
    PlayKeyTable t(Phase::Betting);
    t.Press(kLargestBetKey.code, true);
    t.Press(kBetStepUpKey.code, true);
    EXPECT_EQ(t.Look().betAmount, u"1000");
    t.Press(kSmallestBetKey.code, true);
    t.Press(kBetStepDownKey.code, true);
    EXPECT_EQ(t.Look().betAmount, u"100");
    const Item& bar = t.table.Ctl("zhutiao_img");
    EXPECT_DOUBLE_EQ(t.table.Ctl("move_img").left, bar.left);
}

TEST(PlayKeysTest, AKeyIsBoundOnce) {
    RoundTable table;
    EXPECT_THROW(table.client->routes.playKeys.Bind(kBetKey.code, [](Client&) {}), std::logic_error);
}

}  // namespace
}  // namespace tandrel
