// The sound thread's side of the sound port: the output device, the mixer that feeds it and every file decoded so
// far, kept until the program ends (a deal plays the same click nineteen times). A file is decoded the first time
// it plays. It lives on a thread of its own,
// so that opening the device, decoding a file or a stalled sound server never holds up the window; the port posts
// it commands and reads back the device's state.
#pragma once

#include <QAudio>
#include <QIODevice>
#include <QObject>
#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/qt/sound_mixer.h"

class QAudioSink;

namespace tandrel {

enum class DeviceState { Opening, Open, Failed };

// Written on the sound thread, read on the window thread.
struct SoundStatus {
    std::atomic<DeviceState> device{DeviceState::Opening};
    std::atomic<int> decodedFiles{0};
    // Whether the device is pulling the mix; paused, the sound thread sleeps until the next sound.
    std::atomic<bool> streaming{false};
};

// The mix is 16-bit mono.
inline constexpr int kSampleBytes = 2;
// About 80 ms queued at the device: short enough that a new sound cuts the old one at once.
inline constexpr qint64 kDeviceBufferBytes = kMixRate * kSampleBytes * 80 / 1000;
// After this much silence whatever played has surely left the device, and the stream may pause.
inline constexpr qint64 kQuietBeforeSuspend = 3 * kDeviceBufferBytes;

// The mixer as the device pulls it: always as much as the device asks for, silence when nothing plays. It says
// once when the silence has gone on long enough to pause, so that nothing needs to look at it on a timer.
class MixerStream : public QIODevice {
public:
    MixerStream(SoundMixer& mixer, std::function<void()> quiet) : mixer_(mixer), quiet_(std::move(quiet)) {}

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    // Bytes of silence handed out since something last played.
    qint64 QuietBytes() const { return quietBytes_; }
    // The silence counts from now, as when the device starts pulling again.
    void RestartQuiet() { quietBytes_ = 0; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    SoundMixer& mixer_;
    std::function<void()> quiet_;
    qint64 quietBytes_ = 0;
};

class SoundOutput : public QObject {
public:
    explicit SoundOutput(std::shared_ptr<SoundStatus> status);
    ~SoundOutput() override;

    // Opens the default output unless it is open; the status says how that went.
    void Open();
    void Close();
    // Lets the device go before the output moves back to the thread that deletes it: Qt hands a moved object's
    // running timers (the sink's among them) over through a list that is lost when the object goes first.
    void Retire();
    // The channel holds the file, decoded when it first plays; nothing when it does not decode.
    void Load(int channel, const std::string& path);
    void Empty(int channel);
    void Play(int channel, bool looping);
    void Stop(int channel);
    void Rewind(int channel);
    void SetVolume(int channel, int hundredthsOfDecibel);

private:
    // The file loaded on the channel and not yet decoded, decoded and held there.
    void Decode(int channel);
    void OnStateChanged(QAudio::State state);
    // Pauses the stream once it has played nothing for a while, so an idle table keeps no sound device busy and
    // its thread asleep until the next sound.
    void SuspendWhenQuiet();
    // The paused stream pulls again, its silence counted afresh.
    void Resume();
    void Fail();

    std::shared_ptr<SoundStatus> status_;
    SoundMixer mixer_;
    MixerStream stream_;
    std::unique_ptr<QAudioSink> sink_;
    std::map<std::string, std::shared_ptr<const Clip>> clips_;
    // Per channel, the file loaded there and not yet decoded.
    std::array<std::string, kMixerChannels> waiting_;
};

}  // namespace tandrel
