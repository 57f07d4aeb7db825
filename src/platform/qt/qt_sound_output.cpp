#include "platform/qt/qt_sound_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <span>

namespace tandrel {

namespace {

bool IsChannel(int channel) { return channel >= 0 && channel < kMixerChannels; }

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
    const bool wasQuiet = quietBytes_ >= kQuietBeforeSuspend;
    quietBytes_ = played ? 0 : quietBytes_ + bytes;
    if (!wasQuiet && quietBytes_ >= kQuietBeforeSuspend) quiet_();
    return bytes;
}

SoundOutput::SoundOutput(std::shared_ptr<SoundStatus> status)
    : status_(std::move(status)),
      // The device reads the stream inside its own feeding: the pause waits until that has returned.
      stream_(mixer_, [this] {
          QMetaObject::invokeMethod(
              this, [this] { SuspendWhenQuiet(); }, Qt::QueuedConnection);
      }) {
    // Unbuffered: a buffered device would read ahead in 16 KB chunks, about 190 ms of sound, so a new sound
    // would start only that late and a second one inside the chunk would cut the first before it was heard.
    stream_.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void SoundOutput::Retire() { Close(); }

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
    stream_.RestartQuiet();
    sink_->start(&stream_);
    // A sink that fails at once may already have been let go by its own state change.
    if (!sink_) return;
    if (sink_->error() != QAudio::NoError) {
        Close();
        Fail();
        return;
    }
    status_->device = DeviceState::Open;
    status_->streaming = true;
}

void SoundOutput::Close() {
    if (!sink_) return;
    sink_->disconnect(this);
    sink_->stop();
    sink_.reset();
    status_->streaming = false;
}

void SoundOutput::Load(int channel, const std::string& path) {
    if (!IsChannel(channel)) return;
    // Whatever the channel held or waited for goes, also when the new file is one decoded before.
    Empty(channel);
    const auto known = clips_.find(path);
    if (known != clips_.end()) {
        mixer_.Hold(channel, known->second);
        return;
    }
    // Decoded when it first plays: a sound loaded and never played, or loaded while there is no device to hear
    // it, costs no memory.
    waiting_[static_cast<std::size_t>(channel)] = path;
}

void SoundOutput::Decode(int channel) {
    std::string& path = waiting_[static_cast<std::size_t>(channel)];
    if (path.empty()) return;
    // Another channel may have played the same file meanwhile.
    if (const auto known = clips_.find(path); known != clips_.end()) {
        mixer_.Hold(channel, known->second);
        path.clear();
        return;
    }
    std::optional<Clip> clip = ReadWavClip(path);
    if (clip) {
        ++status_->decodedFiles;
        mixer_.Hold(channel, clips_.emplace(path, std::make_shared<const Clip>(std::move(*clip))).first->second);
    }
    // A file that does not decode is not kept: it may be put right while the program runs.
    path.clear();
}

void SoundOutput::Empty(int channel) {
    if (!IsChannel(channel)) return;
    waiting_[static_cast<std::size_t>(channel)].clear();
    mixer_.Hold(channel, nullptr);
}

void SoundOutput::Play(int channel, bool looping) {
    if (!IsChannel(channel) || !sink_) return;
    Decode(channel);
    mixer_.Play(channel, looping);
    if (mixer_.Playing()) Resume();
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
        status_->streaming = false;
        Fail();
    }
}

void SoundOutput::SuspendWhenQuiet() {
    if (!sink_ || sink_->state() != QAudio::ActiveState) return;
    if (mixer_.Playing() || stream_.QuietBytes() < kQuietBeforeSuspend) return;
    sink_->suspend();
    status_->streaming = false;
}

void SoundOutput::Resume() {
    if (!sink_ || sink_->state() != QAudio::SuspendedState) return;
    // A sound stopped before the device pulled it would otherwise leave the stream running on silence for good.
    stream_.RestartQuiet();
    sink_->resume();
    status_->streaming = true;
}

void SoundOutput::Fail() {
    mixer_.Clear();
    for (std::string& path : waiting_) path.clear();
    status_->device = DeviceState::Failed;
}

}  // namespace tandrel
