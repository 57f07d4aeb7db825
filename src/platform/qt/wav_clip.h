// WAV files made ready to mix: integer PCM of 8 or 16 bits, any rate and any number of channels, mixed down to
// one channel and resampled to the rate of the sound output. Plain C++: it runs on the sound thread.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tandrel {

// The rate every clip is mixed at.
inline constexpr int kMixRate = 44100;
// A larger file is refused rather than read: the table's longest sound, the music, is about 4 MB.
inline constexpr std::uintmax_t kLargestWavBytes = 64u << 20;

struct Clip {
    std::vector<std::int16_t> samples;  // one channel at kMixRate
};

// The clip of a RIFF WAVE image; nothing when it is not one this reads or its chunks run past its end.
std::optional<Clip> DecodeWav(std::span<const std::uint8_t> bytes);
// The clip of a file; nothing when it is missing, unreadable, too large or not a WAV file this reads.
std::optional<Clip> ReadWavClip(const std::string& path);

}  // namespace tandrel
