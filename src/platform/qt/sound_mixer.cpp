/*
 * Mixes several clips into one 16-bit stream. The control calls only change a channel's state, and
 * Mix does the work: it adds the playing channels as floats, moves their positions on and rounds
 * the sum. Calls with a channel number out of range do nothing.
 */
#include "platform/qt/sound_mixer.h"

#include <algorithm>
#include <cmath>

namespace tandrel {

namespace {

constexpr int kSilence = -10000;
constexpr std::size_t kBlock = 512;

bool IsChannel(int channel) { return channel >= 0 && channel < kMixerChannels; }

}  // namespace

float LinearVolumeOf(int hundredthsOfDecibel) {
    const int clamped = std::clamp(hundredthsOfDecibel, kSilence, 0);
    // 2000 hundredths are 20 dB, a factor of ten: -2000 gives 0.1. The floor of -10000 gives
    // 0.00001, which takes even a full-scale sample to 0.33 and so rounds to 0.
    return static_cast<float>(std::pow(10.0, clamped / 2000.0));
}

void SoundMixer::Hold(int channel, std::shared_ptr<const Clip> clip) {
    if (!IsChannel(channel)) return;
    Channel& c = channels_[static_cast<std::size_t>(channel)];
    c.clip = std::move(clip);
    c.position = 0;
    c.playing = false;
    c.looping = false;
}

void SoundMixer::Play(int channel, bool looping) {
    if (!IsChannel(channel)) return;
    Channel& c = channels_[static_cast<std::size_t>(channel)];
    // Mix reads the clip without checking it, so a channel may only play with at least one sample.
    // The position is kept: Play after Stop goes on from there.
    if (!c.clip || c.clip->samples.empty()) return;
    c.playing = true;
    c.looping = looping;
}

void SoundMixer::Stop(int channel) {
    if (IsChannel(channel)) channels_[static_cast<std::size_t>(channel)].playing = false;
}

void SoundMixer::Rewind(int channel) {
    if (IsChannel(channel)) channels_[static_cast<std::size_t>(channel)].position = 0;
}

void SoundMixer::SetVolume(int channel, int hundredthsOfDecibel) {
    if (IsChannel(channel)) channels_[static_cast<std::size_t>(channel)].gain = LinearVolumeOf(hundredthsOfDecibel);
}

void SoundMixer::Clear() {
    for (int channel = 0; channel < kMixerChannels; ++channel) Hold(channel, nullptr);
}

bool SoundMixer::Playing() const {
    return std::any_of(channels_.begin(), channels_.end(), [](const Channel& c) { return c.playing; });
}

bool SoundMixer::Mix(std::span<std::int16_t> out) {
    // Taken before mixing, since a clip may end within this call.
    const bool any = Playing();
    std::array<float, kBlock> sum;
    for (std::size_t start = 0; start < out.size(); start += kBlock) {
        const std::size_t count = std::min(kBlock, out.size() - start);
        std::fill_n(sum.begin(), count, 0.0f);
        for (Channel& c : channels_) {
            if (!c.playing) continue;
            const std::vector<std::int16_t>& samples = c.clip->samples;
            for (std::size_t i = 0; i < count && c.playing; ++i) {
                sum[i] += c.gain * samples[c.position];
                if (++c.position < samples.size()) continue;
                // Back to the start either way, so a finished clip plays from its beginning next
                // time.
                c.position = 0;
                c.playing = c.looping;
            }
        }
        for (std::size_t i = 0; i < count; ++i) {
            // 30000 + 30000 clamps to 32767 instead of wrapping to a negative sample.
            out[start + i] = static_cast<std::int16_t>(std::clamp(std::lround(sum[i]), -32768L, 32767L));
        }
    }
    return any;
}

}  // namespace tandrel
