// Reads a generated sound the way a player's sound library would: the RIFF header checked field by field, then
// the 16-bit samples, with a few measures of level for the tests to judge.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tandrel {

struct WavFile {
    int format = 0;  // 1 = integer PCM
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<std::int16_t> samples;  // interleaved when there is more than one channel

    double Seconds() const { return static_cast<double>(samples.size()) / channels / sampleRate; }
};

// The file, or nothing with the reason in `error` when it is missing, is not a RIFF WAVE file, its chunks do
// not add up to its size, or it is not 16-bit PCM.
std::optional<WavFile> ReadWav(const std::filesystem::path& path, std::string& error);

// Level relative to full scale (32768), in dB; -inf for silence.
double PeakDb(std::span<const std::int16_t> samples);
double RmsDb(std::span<const std::int16_t> samples);

// Samples at the very ends of the 16-bit range, where a louder signal was cut off.
int ClippedSamples(std::span<const std::int16_t> samples);

// The typical pitch of a voice in Hz: the median over the loud 40 ms frames of the strongest period between
// 2.5 and 14 ms (400 down to about 70 Hz).
double MedianPitchHz(const WavFile& wav);

}  // namespace tandrel
