#include "platform/qt/qt_sound.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace tandrel {

namespace {

constexpr int kSilence = -10000;

bool IsChannel(int channel) { return channel >= kEffectChannel && channel <= kVoiceChannels; }

}  // namespace

float LinearVolumeOf(int hundredthsOfDecibel) {
    const int clamped = std::clamp(hundredthsOfDecibel, kSilence, 0);
    return static_cast<float>(std::pow(10.0, clamped / 2000.0));
}

QtSound::QtSound() = default;

QtSound::~QtSound() = default;

bool QtSound::Load(int channel, const std::string& wavPath) {
    if (!IsChannel(channel)) {
        return false;
    }
    std::unique_ptr<QSoundEffect>& effect = effects_[static_cast<std::size_t>(channel)];
    // A failed load leaves the channel empty rather than holding the previous sound.
    if (!QFileInfo(QString::fromStdString(wavPath)).isFile() || QMediaDevices::audioOutputs().isEmpty()) {
        effect.reset();
        return false;
    }
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
    }
    effect->stop();
    effect->setSource(QUrl::fromLocalFile(QString::fromStdString(wavPath)));
    return effect->status() != QSoundEffect::Error;
}

bool QtSound::Play(int channel, bool looping) {
    QSoundEffect* effect = Loaded(channel);
    if (effect == nullptr || effect->status() == QSoundEffect::Error) {
        return false;
    }
    effect->setLoopCount(looping ? QSoundEffect::Infinite : 1);
    effect->play();
    return true;
}

void QtSound::Stop(int channel) {
    if (QSoundEffect* effect = Loaded(channel)) {
        effect->stop();
    }
}

void QtSound::Rewind(int channel) {
    QSoundEffect* effect = Loaded(channel);
    if (effect != nullptr && effect->isPlaying()) {
        effect->stop();
        effect->play();
    }
}

bool QtSound::SetVolume(int channel, int hundredthsOfDecibel) {
    QSoundEffect* effect = Loaded(channel);
    if (effect == nullptr) {
        return false;
    }
    effect->setVolume(LinearVolumeOf(hundredthsOfDecibel));
    return true;
}

QSoundEffect* QtSound::Loaded(int channel) const {
    return IsChannel(channel) ? effects_[static_cast<std::size_t>(channel)].get() : nullptr;
}

}  // namespace tandrel
