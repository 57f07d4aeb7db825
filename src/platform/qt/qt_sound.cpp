#include "platform/qt/qt_sound.h"

#include <QSemaphore>
#include <QThread>
#include <filesystem>

#include "platform/qt/sound_thread.h"

namespace tandrel {

namespace {

// Opening the device takes some tens of milliseconds; a busy machine may take a second.
constexpr auto kOpeningLimit = std::chrono::seconds(5);
constexpr int kFarewellMs = 2000;

bool IsChannel(int channel) { return channel >= kEffectChannel && channel < kMixerChannels; }

}  // namespace

QtSound::QtSound()
    : status_(std::make_shared<SoundStatus>()),
      output_(new SoundOutput(status_)),
      created_(std::chrono::steady_clock::now()) {
    output_->moveToThread(&SoundThread());
    Post([output = output_] { output->Open(); });
}

QtSound::~QtSound() {
    // The output lets its device go and comes home, so that it can be deleted here. A sound thread caught for ever
    // inside the sound library keeps it: better a little memory than a program that cannot end.
    auto done = std::make_shared<QSemaphore>();
    QThread* home = QThread::currentThread();
    Post([output = output_, home, done] {
        output->Retire();
        output->moveToThread(home);
        done->release();
    });
    if (done->tryAcquire(1, kFarewellMs)) delete output_;
}

template <typename Command>
void QtSound::Post(Command command) {
    QMetaObject::invokeMethod(output_, std::move(command), Qt::QueuedConnection);
}

DeviceState QtSound::Device() const {
    const DeviceState state = status_->device;
    if (state == DeviceState::Opening && std::chrono::steady_clock::now() - created_ > kOpeningLimit) {
        return DeviceState::Failed;
    }
    return state;
}

bool QtSound::OpenDevice() {
    if (Device() != DeviceState::Failed) return true;
    Post([output = output_] { output->Open(); });
    return false;
}

bool QtSound::Load(int channel, const std::string& wavPath) {
    if (!IsChannel(channel)) return false;
    std::error_code error;
    held_[channel] = Device() != DeviceState::Failed && std::filesystem::is_regular_file(wavPath, error);
    if (held_[channel]) {
        Post([output = output_, channel, wavPath] { output->Load(channel, wavPath); });
    } else {
        Post([output = output_, channel] { output->Empty(channel); });
    }
    return held_[channel];
}

bool QtSound::Play(int channel, bool looping) {
    if (!IsChannel(channel) || !held_[channel] || Device() == DeviceState::Failed) return false;
    Post([output = output_, channel, looping] { output->Play(channel, looping); });
    return true;
}

bool QtSound::Stop(int channel) {
    if (!Reaches(channel)) return false;
    Post([output = output_, channel] { output->Stop(channel); });
    return true;
}

bool QtSound::Rewind(int channel) {
    if (!Reaches(channel)) return false;
    Post([output = output_, channel] { output->Rewind(channel); });
    return true;
}

bool QtSound::SetVolume(int channel, int hundredthsOfDecibel) {
    if (!Reaches(channel)) return false;
    // Also on an empty channel: the next file there plays at this volume.
    Post([output = output_, channel, hundredthsOfDecibel] { output->SetVolume(channel, hundredthsOfDecibel); });
    return true;
}

bool QtSound::Reaches(int channel) const {
    return IsChannel(channel) && !(held_[channel] && Device() == DeviceState::Failed);
}

}  // namespace tandrel
