// The own result of a round sounds: a win or a loss with its sound, a result of 0 with none, and the other seats'
// results never.
#include <gtest/gtest.h>

#include "sound/sound_calls.h"
#include "table/dispatch.h"
#include "table/round_fixture.h"
#include "wire/round_result_layout.h"

namespace tandrel {
namespace {

using namespace round_result;

constexpr std::uint8_t kLost = 0;
constexpr std::uint8_t kWon = 1;
constexpr std::uint8_t kNeither = 2;

struct Entry {
    int position;
    std::uint8_t outcome;
    std::uint64_t amount;
};

// A round result whose first entry is `own` for the own seat and whose other entries are `others`, in order.
Frame ResultOf(const Entry& own, std::uint8_t othersOutcome, std::uint64_t othersAmount) {
    Frame frame{};
    frame[offset::kType] = msg::kRoundResult;
    for (std::size_t i = 0; i < kPositions; ++i) {
        const Entry entry = i == 0 ? own : Entry{static_cast<int>(i), othersOutcome, othersAmount};
        frame[kSeatAt + i] = RoundTable::SeatOf(entry.position);
        frame[kOutcomeAt + kEntryStep * i] = entry.outcome;
        PutLE64(frame, kAmountAt + kEntryStep * i, entry.amount);
    }
    return frame;
}

TEST(SoundSettlementTest, TheOwnWinOrLossSoundsAndAResultOfNothingIsSilent) {
    struct Case {
        const char* what;
        Entry own;
        bool systemOn;
        std::vector<std::string> played;
    };
    const Case cases[] = {
        {"win", {0, kWon, 250}, true, {"win.wav"}},
        {"loss", {0, kLost, 300}, true, {"lost.wav"}},
        {"neither, with an amount", {0, kNeither, 40}, true, {"lost.wav"}},
        {"a win of nothing", {0, kWon, 0}, true, {}},
        {"a loss of nothing", {0, kLost, 0}, true, {}},
        {"win without system sounds", {0, kWon, 250}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoundTable r;
        r.client->soundSwitches.SystemSoundOn = c.systemOn;
        r.fake.sound.ClearCalls();
        // Every other seat wins or loses something: only the own result sounds.
        DispatchFrame(r.client->context, ResultOf(c.own, kWon, 500));
        EXPECT_EQ(EffectFiles(r.fake.sound), c.played);
        r.fake.sound.ClearCalls();
        DispatchFrame(r.client->context, ResultOf(c.own, kLost, 500));
        EXPECT_EQ(EffectFiles(r.fake.sound), c.played);
    }
}

}  // namespace
}  // namespace tandrel
