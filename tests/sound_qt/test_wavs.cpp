/*
 * Builds tone WAV files in memory and writes bytes to disk for the sound tests. ToneWav makes the
 * samples first, because the header in front of them carries their byte count, then lays down the
 * header field by field through Put and PutTag. WriteFile takes any bytes, valid WAV or not.
 */
#include "test_wavs.h"

#include <cmath>
#include <fstream>
#include <numbers>

namespace tandrel {

namespace {

// Low byte first, as RIFF needs: 44100 in 4 bytes becomes 44 AC 00 00 in hex.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> ToneWav(const ToneSpec& spec) {
    const int bytesPerSample = spec.bits / 8;
    std::vector<std::uint8_t> data;
    const auto partSamples = static_cast<std::size_t>(spec.seconds * spec.rate);
    for (const double hz : spec.hz) {
        for (std::size_t i = 0; i < partSamples; ++i) {
            const double value = spec.level * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / spec.rate);
            for (int ch = 0; ch < spec.channels; ++ch) {
                // 8-bit samples are unsigned around 128; 16-bit ones are signed, so -1 is stored
                // as FF FF.
                if (spec.bits == 8) {
                    data.push_back(static_cast<std::uint8_t>(std::lround(128 + 127 * value)));
                } else {
                    Put(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(32767 * value))), 2);
                }
            }
        }
    }
    std::vector<std::uint8_t> wav;
    PutTag(wav, "RIFF");
    // 36 counts the header bytes after this field: 4 for WAVE, 24 for the format chunk, 8 for the
    // data chunk's tag and size.
    Put(wav, static_cast<std::uint32_t>(36 + data.size()), 4);
    PutTag(wav, "WAVE");
    PutTag(wav, "fmt ");
    Put(wav, 16, 4);
    Put(wav, 1, 2);
    Put(wav, static_cast<std::uint32_t>(spec.channels), 2);
    Put(wav, static_cast<std::uint32_t>(spec.rate), 4);
    Put(wav, static_cast<std::uint32_t>(spec.rate * spec.channels * bytesPerSample), 4);
    Put(wav, static_cast<std::uint32_t>(spec.channels * bytesPerSample), 2);
    Put(wav, static_cast<std::uint32_t>(spec.bits), 2);
    PutTag(wav, "data");
    Put(wav, static_cast<std::uint32_t>(data.size()), 4);
    for (const std::uint8_t byte : data) wav.push_back(byte);
    return wav;
}

std::string WriteFile(const QTemporaryDir& folder, const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const std::string path = folder.filePath(QString::fromStdString(name)).toStdString();
    // The temporary stream closes at the end of this statement, so the bytes are flushed before
    // the path is returned.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

}  // namespace tandrel
