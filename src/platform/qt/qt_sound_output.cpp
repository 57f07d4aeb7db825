#include "platform/qt/qt_sound_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>
#include <span>

namespace tandrel {

namespace {

constexpr int kSampleBytes = 2;
// About 80 ms queued at the device: short enough that a new sound cuts the old one at once.
constexpr qsizetype kDeviceBufferBytes = kMixRate * kSampleBytes * 80 / 1000;
// The stream pauses after this much silence, when whatever played has surely left the device.
constexpr qint64 kQuietBeforeSuspend = 3 * kDeviceBufferBytes;
constexpr int kSuspendCheckMs = 250;

QAudioFormat MixFormat() {
    QAudioFormat format;
    format.setSampleRate(kMixRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

}  // namespace

qint64 MixerStream::bytesAvailable() const { return kDeviceBufferBytes + QIODevice::bytesAvailable(); }

qint64 MixerStream::readData(char* data, qint64 maxSize) {
    const auto samples = static_cast<std::size_t>(maxSize / kSampleBytes);
    const bool played = mixer_.Mix(std::span<std::int16_t>(reinterpret_cast<std::int16_t*>(data), samples));
    const auto bytes = static_cast<qint64>(samples) * kSampleBytes;
    quietBytes_ = played ? 0 : quietBytes_ + bytes;
    return bytes;
}

SoundOutput::SoundOutput(std::shared_ptr<SoundStatus> status) : status_(std::move(status)) {
    // Unbuffered: a buffered device would read ahead in 16 KB chunks, about 190 ms of sound, so a new sound
    // would start only that late and a second one inside the chunk would cut the first before it was heard.
    stream_.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    quietCheck_ = new QTimer(this);
    quietCheck_->setInterval(kSuspendCheckMs);
    connect(quietCheck_, &QTimer::timeout, this, [this] { SuspendWhenQuiet(); });
    quietCheck_->start();
}

void SoundOutput::Retire() {
    Close();
    quietCheck_->stop();
}

SoundOutput::~SoundOutput() { Close(); }

void SoundOutput::Open() {
    if (sink_ && status_->device == DeviceState::Open) return;
    Close();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        Fail();
        return;
    }
    sink_ = std::make_unique<QAudioSink>(device, MixFormat());
    sink_->setBufferSize(kDeviceBufferBytes);
    connect(sink_.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) { OnStateChanged(state); });
    sink_->start(&stream_);
    // A sink that fails at once may already have been let go by its own state change.
    if (!sink_) return;
    if (sink_->error() != QAudio::NoError) {
        Close();
        Fail();
        return;
    }
    status_->device = DeviceState::Open;
}

void SoundOutput::Close() {
    if (!sink_) return;
    sink_->disconnect(this);
    sink_->stop();
    sink_.reset();
}

void SoundOutput::Load(int channel, const std::string& path) {
    auto known = clips_.find(path);
    if (known == clips_.end()) {
        std::optional<Clip> clip = ReadWavClip(path);
        if (!clip) {
            // Not kept: the file may be put right while the program runs.
            mixer_.Hold(channel, nullptr);
            return;
        }
        ++status_->decodedFiles;
        known = clips_.emplace(path, std::make_shared<const Clip>(std::move(*clip))).first;
    }
    mixer_.Hold(channel, known->second);
}

void SoundOutput::Empty(int channel) { mixer_.Hold(channel, nullptr); }

void SoundOutput::Play(int channel, bool looping) {
    mixer_.Play(channel, looping);
    if (sink_ && sink_->state() == QAudio::SuspendedState) sink_->resume();
}

void SoundOutput::Stop(int channel) { mixer_.Stop(channel); }

void SoundOutput::Rewind(int channel) { mixer_.Rewind(channel); }

void SoundOutput::SetVolume(int channel, int hundredthsOfDecibel) { mixer_.SetVolume(channel, hundredthsOfDecibel); }

void SoundOutput::OnStateChanged(QAudio::State state) {
    if (state != QAudio::StoppedState || !sink_) return;
    const QAudio::Error error = sink_->error();
    if (error == QAudio::OpenError || error == QAudio::IOError || error == QAudio::FatalError) {
        // The sink is still inside its own signal: it goes once the signal has returned.
        sink_->disconnect(this);
        sink_.release()->deleteLater();
        Fail();
    }
}

void SoundOutput::SuspendWhenQuiet() {
    if (!sink_ || sink_->state() != QAudio::ActiveState) return;
    if (!mixer_.Playing() && stream_.QuietBytes() >= kQuietBeforeSuspend) sink_->suspend();
}

void SoundOutput::Fail() {
    mixer_.Clear();
    status_->device = DeviceState::Failed;
}

}  // namespace tandrel
