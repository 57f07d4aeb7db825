// The processor time of a deal played at its real speed, 235 ticks of 15 ms, with its nineteen clicks going to the
// sound server, against the same deal with the function sounds off. Process time counts every thread: the window
// thread's ticks and sound calls, and the sound thread's decoding and mixing. The clicks' cost is the difference;
// bench/sound/run.py runs this at a private null sink and reports it. A second case times one click's calls on the
// window thread alone, which must only hand work over.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "platform/qt/qt_sound.h"
#include "quiet_table.h"
#include "sound/table_sounds.h"
#include "state/timings.h"
#include "view/dealing.h"

namespace tandrel {
namespace {

// The sound port, counting the files the effect channel loads.
class CountingSound final : public Sound {
public:
    explicit CountingSound(Sound& inner) : inner_(inner) {}
    bool OpenDevice() override { return inner_.OpenDevice(); }
    bool Load(int channel, const std::string& wavPath) override {
        if (channel == kEffectChannel) ++loads;
        return inner_.Load(channel, wavPath);
    }
    bool Play(int channel, bool looping) override { return inner_.Play(channel, looping); }
    bool Stop(int channel) override { return inner_.Stop(channel); }
    bool Rewind(int channel) override { return inner_.Rewind(channel); }
    bool SetVolume(int channel, int hundredthsOfDecibel) override {
        return inner_.SetVolume(channel, hundredthsOfDecibel);
    }

    int loads = 0;

private:
    Sound& inner_;
};

// The table of the other benchmarks, with the real sound port and the program's sound files.
struct SoundTable {
    SoundTable() {
        const char* dist = std::getenv("TANDREL_DIST");
        ResourcePaths paths;
        InitResourcePaths(paths, std::string(dist != nullptr ? dist : "build/dist") + "/qorv");
        InitSoundFiles(table.client->sounds.files, paths);
        // Whatever the start-up music did, the deal starts from a quiet channel, as after the first table sound.
        StopEffectChannel();
    }
    void StopEffectChannel() { sound.Stop(kEffectChannel); }

    QtSound sound;
    CountingSound counting{sound};
    QuietTable table{1024, 768, &counting};
};

bool SoundDeviceOpen(QtSound& sound) {
    QElapsedTimer waited;
    waited.start();
    while (sound.Device() == DeviceState::Opening && waited.elapsed() < 10000) QThread::msleep(10);
    return sound.Device() == DeviceState::Open;
}

void RealSpeedDeal(benchmark::State& state) {
    const bool withSound = state.range(0) != 0;
    SoundTable sound;
    if (!SoundDeviceOpen(sound.sound)) {
        state.SkipWithError("no sound device: run with PULSE_SERVER naming a server (bench/sound/run.py does)");
        return;
    }
    Client& client = *sound.table.client;
    int clicks = 0;
    for (auto _ : state) {
        client.sounds.switches.FunctionSoundOn = withSound;
        sound.counting.loads = 0;
        client.deal.DealStep = 1;
        StartDeal(client.view, *client.TimerDcard, client.ports.waits);
        QElapsedTimer clock;
        clock.start();
        for (qint64 tick = 1; client.TimerDcard->Enabled(); ++tick) {
            DealTimerTick(client, client.view, client.table, client.deal, *client.TimerDcard, client.ports.waits);
            QCoreApplication::processEvents();
            const qint64 wait = tick * kDealTickMs - clock.elapsed();
            if (wait > 0) QThread::msleep(static_cast<unsigned long>(wait));
        }
        // The last click plays out.
        QThread::msleep(100);
        clicks += sound.counting.loads;
    }
    state.counters["clicks"] = benchmark::Counter(clicks, benchmark::Counter::kAvgIterations);
}
BENCHMARK(RealSpeedDeal)
    ->ArgName("sound")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(4)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void ClickCallsOnTheWindowThread(benchmark::State& state) {
    SoundTable sound;
    if (!SoundDeviceOpen(sound.sound)) {
        state.SkipWithError("no sound device: run with PULSE_SERVER naming a server (bench/sound/run.py does)");
        return;
    }
    const Client& client = *sound.table.client;
    TableSounds counted{sound.counting, client.sounds.switches, client.sounds.files};
    for (auto _ : state) {
        PlayTableSound(counted, TableSound::CardDealt);
        // The sound thread keeps up between the deal's clicks, which come every 176 ms.
        state.PauseTiming();
        QThread::usleep(200);
        state.ResumeTiming();
    }
}
BENCHMARK(ClickCallsOnTheWindowThread)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tandrel
