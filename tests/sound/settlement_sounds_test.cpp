// The own result of a round sounds: a win or a loss with its sound, a result of 0 with none, and the other seats'
// results never.
#include <gtest/gtest.h>

#include "launch/frame_dispatch.h"
#include "records/settled_table_fixture.h"
#include "sound/sound_calls.h"
#include "sound/table_sounds.h"

namespace tandrel {
namespace {

constexpr std::uint8_t kLost = 0;
constexpr std::uint8_t kWon = 1;
constexpr std::uint8_t kNeither = 2;

class SoundSettlementTest : public SettledTableFixture {
protected:
    SoundSettlementTest() {
        // The sound files as start-up builds them.
        InitResourcePaths(client->resourcePaths, folder.string());
        InitSoundFiles(client->sounds.files, client->resourcePaths);
    }

    // The own entry first, then every other seat with the same outcome and amount.
    void Settle(std::uint8_t ownOutcome, std::uint64_t ownAmount, std::uint8_t othersOutcome) {
        constexpr std::uint64_t kOthersAmount = 500;
        DispatchFrame(*client, ResultFrame(1, {{{kOwnSeatBit, ownOutcome, ownAmount},
                                                {1, othersOutcome, kOthersAmount},
                                                {4, othersOutcome, kOthersAmount},
                                                {8, othersOutcome, kOthersAmount}}}));
    }
};

TEST_F(SoundSettlementTest, TheOwnWinOrLossSoundsAndAResultOfNothingIsSilent) {
    struct Case {
        const char* what;
        std::uint8_t outcome;
        std::uint64_t amount;
        bool systemOn;
        std::vector<std::string> played;
    };
    const Case cases[] = {
        {"win", kWon, 250, true, {"win.wav"}},
        {"loss", kLost, 300, true, {"lost.wav"}},
        {"neither, with an amount", kNeither, 40, true, {"lost.wav"}},
        {"a win of nothing", kWon, 0, true, {}},
        {"a loss of nothing", kLost, 0, true, {}},
        {"win without system sounds", kWon, 250, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        client->sounds.switches.SystemSoundOn = c.systemOn;
        // Every other seat wins or loses something: only the own result sounds.
        for (const std::uint8_t others : {kWon, kLost}) {
            fake.sound.ClearCalls();
            Settle(c.outcome, c.amount, others);
            EXPECT_EQ(EffectFiles(fake.sound), c.played);
        }
    }
}

}  // namespace
}  // namespace tandrel
