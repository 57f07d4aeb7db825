// WAV files written by a test: tones of a chosen pitch, length, level and format, and files that are not WAV at all.
#pragma once

#include <QTemporaryDir>
#include <cstdint>
#include <string>
#include <vector>

namespace tandrel {

struct ToneSpec {
    std::vector<double> hz = {1000};  // one part per pitch, each `seconds` long, one after the other
    double seconds = 0.3;
    double level = 0.5;  // of full scale
    int rate = 44100;
    int channels = 1;
    int bits = 16;
};

// The bytes of a RIFF WAVE file of the tone.
std::vector<std::uint8_t> ToneWav(const ToneSpec& spec);
// Writes the bytes as a file in the folder; returns its path.
std::string WriteFile(const QTemporaryDir& folder, const std::string& name, const std::vector<std::uint8_t>& bytes);

}  // namespace tandrel
