// The real program heard through a sound server of the test's own, at the real table server with three bots: the
// music starts with the program, and the deal clicks nineteen times in about three and a half seconds. Started
// without any sound server, the program plays a round as it always does, silently and without a word.
#include <gtest/gtest.h>

#include <chrono>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "live_client.h"
#include "pulse_server.h"
#include "sink_recording.h"
#include "sound_analysis.h"
#include "table_log.h"
#include "table_server_process.h"

namespace tandrel::e2e {
namespace {

using namespace std::chrono_literals;

constexpr std::uint64_t kSeed = 7;
// Sound, as opposed to the null sink's silence: the music plays some 15 to 30 dB below full scale.
constexpr double kAudibleDb = -45;
constexpr double kMusicWithinSeconds = 2;
constexpr int kDealClicks = 19;
// Twenty cards in 235 steps of 15 ms: the clicks come 120 to 240 ms apart, from the first landing to the
// nineteenth some 3.2 s later.
constexpr double kClickSpanSeconds = 3.2;

std::vector<std::int16_t> From(const SinkRecording& recording, SinkRecording::Clock::time_point moment) {
    std::vector<std::int16_t> all = recording.Samples();
    all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(recording.SampleAt(moment), all.size())));
    return all;
}

TEST(SoundE2e, TheMusicStartsWithTheProgramAndTheDealClicksNineteenTimes) {
    PulseServer pulse;
    ASSERT_TRUE(pulse.Running()) << pulse.Diagnostics();
    SinkRecording recording(pulse);
    ASSERT_TRUE(recording.Started()) << recording.Diagnostics();
    // The program inherits the test's environment.
    PulseServerForThisProcess pointed(pulse.Address());

    TempFolder serverFolder("tandrel-live-server");
    TableServerProcess server(serverFolder.Path(), kSeed);
    ASSERT_GT(server.Port(), 0) << server.Diagnostics();
    LiveClient client;
    ASSERT_TRUE(client.Prepare()) << client.Diagnostics();
    const auto started = SinkRecording::Clock::now();
    ASSERT_TRUE(client.Start(LaunchLine("ann", server.Port()))) << client.Diagnostics();

    std::this_thread::sleep_for(std::chrono::duration<double>(kMusicWithinSeconds + 0.5));
    const std::vector<std::int16_t> opening = From(recording, started);
    const std::vector<std::size_t> sounds = Onsets(opening, kRecordingRate, kAudibleDb);
    ASSERT_FALSE(sounds.empty()) << "silence since the start\n" << client.Diagnostics() << pulse.Diagnostics();
    EXPECT_LT(static_cast<double>(sounds.front()) / kRecordingRate, kMusicWithinSeconds);
    const std::span<const std::int16_t> music(opening);
    EXPECT_GT(LevelDb(music.subspan(sounds.front(), kRecordingRate / 4)), -35) << "the music, not a click";

    ASSERT_TRUE(WaitUntil([&] { return ClientSeat(server.Log()) != 0; }, 20s)) << client.Diagnostics();
    const int seat = ClientSeat(server.Log());
    const auto dealt = [&] {
        const std::vector<LoggedRound> rounds = Rounds(server.Log(), seat);
        return !rounds.empty() && rounds[0].dealt.has_value();
    };
    ASSERT_TRUE(WaitUntil(dealt, 150s)) << client.Diagnostics() << server.Diagnostics();
    // The deal plays for about 3.5 s after the cards arrive.
    std::this_thread::sleep_for(8s);

    const std::vector<std::size_t> onsets = Onsets(From(recording, started), kRecordingRate, kAudibleDb);
    // The countdown's ticks a second apart, and the music, form no such run. The clicks come 120 to 240 ms apart on
    // an idle machine; on a busy one a late deal tick brings one click closer to the next, so the run allows more.
    const OnsetRun clicks = LongestRun(onsets, kRecordingRate, 0.05, 0.35);
    std::string heard;
    for (const std::size_t onset : onsets) heard += std::to_string(onset * 1000 / kRecordingRate) + " ";
    EXPECT_GE(clicks.count, static_cast<std::size_t>(kDealClicks - 1)) << "sounds began at (ms): " << heard;
    EXPECT_LE(clicks.count, static_cast<std::size_t>(kDealClicks)) << "sounds began at (ms): " << heard;
    EXPECT_NEAR(clicks.seconds, kClickSpanSeconds, 0.4);
    EXPECT_TRUE(client.Running()) << client.Diagnostics();
    EXPECT_EQ(client.Errors().find("messagebox:"), std::string::npos) << client.Errors();
}

TEST(SoundE2e, WithoutASoundServerARoundPlaysSilentlyWithoutAWord) {
    TempFolder nowhere("tandrel-no-sound");
    PulseServerForThisProcess pointed("unix:" + nowhere.Path() + "/native");

    TempFolder serverFolder("tandrel-live-server");
    TableServerProcess server(serverFolder.Path(), kSeed);
    ASSERT_GT(server.Port(), 0) << server.Diagnostics();
    LiveClient client;
    ASSERT_TRUE(client.Prepare()) << client.Diagnostics();
    ASSERT_TRUE(client.Start(LaunchLine("ann", server.Port()))) << client.Diagnostics();

    ASSERT_TRUE(WaitUntil([&] { return ClientSeat(server.Log()) != 0; }, 20s)) << client.Diagnostics();
    // The round settles and the record file takes it: the client answered every turn on its own.
    ASSERT_TRUE(WaitUntil([&] { return client.RecordHoldsRounds(1); }, 200s))
        << client.Diagnostics() << server.Diagnostics();
    const std::vector<LoggedRound> rounds = Rounds(server.Log(), ClientSeat(server.Log()));
    ASSERT_FALSE(rounds.empty());
    EXPECT_TRUE(rounds[0].dealt && rounds[0].clientHandShown && rounds[0].result);
    EXPECT_TRUE(client.Running()) << client.Diagnostics();
    EXPECT_EQ(client.Errors().find("messagebox:"), std::string::npos) << client.Errors();
}

}  // namespace
}  // namespace tandrel::e2e
