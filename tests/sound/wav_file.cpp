/*
 * Reads 16-bit PCM recordings strictly and measures them, so that tests can judge level, clipping
 * and pitch. ReadWav walks the RIFF chunks and hands back the samples, or nothing and a reason at
 * the first inconsistency. The measuring functions work on those samples: levels are in dB
 * relative to full scale, and the pitch search uses the peak and RMS levels to pass over quiet
 * stretches.
 */
#include "sound/wav_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string_view>

namespace tandrel {
namespace {

// The caller makes sure that four bytes exist at this offset. The top byte is widened to unsigned
// first, since 0x80 or more shifted by 24 would not fit a signed int. Bytes 44 AC 00 00 in hex
// give 44100.
std::uint32_t Le32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t Le16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// Needs the whole tag to lie inside the bytes; the callers check the length beforehand.
bool TagAt(const std::vector<std::uint8_t>& bytes, std::size_t at, std::string_view tag) {
    return std::equal(tag.begin(), tag.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

// Full scale 32768 gives 0, half of it about -6, and 0 gives minus infinity.
double Db(double level) { return 20 * std::log10(level / 32768.0); }

}  // namespace

std::optional<WavFile> ReadWav(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path.string();
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.size() < 12 || !TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE")) {
        error = "not a RIFF WAVE file";
        return std::nullopt;
    }
    // The RIFF size leaves out its own 8-byte header: a file of 2044 bytes must say 2036.
    if (Le32(bytes, 4) + 8 != bytes.size()) {
        error = "RIFF size " + std::to_string(Le32(bytes, 4)) + " does not match the file size " +
                std::to_string(bytes.size());
        return std::nullopt;
    }
    WavFile wav;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = Le32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Subtracting avoids an overflow in body + size, and the loop condition keeps body within
        // the file.
        if (size > bytes.size() - body) {
            error = "a chunk runs past the end of the file";
            return std::nullopt;
        }
        // A format chunk under 16 bytes is skipped like an unknown one, so the data chunk then
        // fails for lack of a format.
        if (TagAt(bytes, at, "fmt ") && size >= 16) {
            wav.format = Le16(bytes, body);
            wav.channels = Le16(bytes, body + 2);
            wav.sampleRate = static_cast<int>(Le32(bytes, body + 4));
            wav.bitsPerSample = Le16(bytes, body + 14);
            const std::uint32_t byteRate = Le32(bytes, body + 8);
            const int blockAlign = Le16(bytes, body + 12);
            // The derived fields must agree: mono at 22050 Hz needs a block of 2 bytes and 44100
            // bytes per second.
            if (wav.format != 1 || wav.bitsPerSample != 16 || wav.channels < 1 || blockAlign != 2 * wav.channels ||
                byteRate != static_cast<std::uint32_t>(wav.sampleRate * blockAlign)) {
                error = "not consistent 16-bit integer PCM";
                return std::nullopt;
            }
            haveFormat = true;
        } else if (TagAt(bytes, at, "data")) {
            // The format check comes first because it guarantees at least one channel, which keeps
            // the divisor from being zero.
            if (!haveFormat || size % (2 * wav.channels) != 0) {
                error = "no format before the samples, or a partial frame";
                return std::nullopt;
            }
            wav.samples.resize(size / 2);
            for (std::size_t i = 0; i < wav.samples.size(); ++i) {
                wav.samples[i] = static_cast<std::int16_t>(Le16(bytes, body + 2 * i));
            }
            return wav;
        }
        // Chunks are padded to even length: one of 5 bytes takes up 6.
        at = body + size + (size & 1);
    }
    error = "no data chunk";
    return std::nullopt;
}

double PeakDb(std::span<const std::int16_t> samples) {
    int peak = 0;
    for (const std::int16_t s : samples) {
        // Widened before abs, as -32768 has no positive counterpart in 16 bits.
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    return Db(peak);
}

double RmsDb(std::span<const std::int16_t> samples) {
    if (samples.empty()) {
        // Avoids dividing zero by zero.
        return -std::numeric_limits<double>::infinity();
    }
    double sum = 0;
    for (const std::int16_t s : samples) {
        sum += static_cast<double>(s) * s;
    }
    return Db(std::sqrt(sum / static_cast<double>(samples.size())));
}

int ClippedSamples(std::span<const std::int16_t> samples) {
    return static_cast<int>(std::ranges::count_if(samples, [](std::int16_t s) { return s >= 32767 || s <= -32767; }));
}

double MedianPitchHz(const WavFile& wav) {
    const std::span<const std::int16_t> all(wav.samples);
    // Frames last 40 ms and lags span 400 down to 70 Hz; at 22050 Hz that is 882 samples and lags
    // 55 to 315.
    const auto frame = static_cast<std::size_t>(wav.sampleRate / 25);
    const auto shortest = static_cast<std::size_t>(wav.sampleRate / 400);
    const auto longest = static_cast<std::size_t>(wav.sampleRate / 70);
    const double loud = PeakDb(all) - 20;
    std::vector<double> pitches;
    // Leaves room for the furthest read, the frame's last sample shifted by longest + 1.
    for (std::size_t start = 0; start + frame + longest + 1 <= all.size(); start += frame) {
        if (RmsDb(all.subspan(start, frame)) < loud) {
            continue;
        }
        // The first strong peak, not the strongest: two or three periods match almost as well as one.
        std::vector<double> scores(longest + 2, 0.0);
        // One lag more on each side gives both ends of the range a neighbour to compare with.
        for (std::size_t lag = shortest - 1; lag <= longest + 1; ++lag) {
            double product = 0;
            double energy = 0;
            for (std::size_t i = start; i < start + frame; ++i) {
                product += static_cast<double>(all[i]) * all[i + lag];
                energy += static_cast<double>(all[i + lag]) * all[i + lag];
            }
            // Divides by the shifted stretch's energy so that a louder stretch does not win by
            // volume alone.
            scores[lag] = energy > 0 ? product / std::sqrt(energy) : 0;
        }
        const double best = *std::max_element(scores.begin() + static_cast<std::ptrdiff_t>(shortest), scores.end() - 1);
        for (std::size_t lag = shortest; lag <= longest && best > 0; ++lag) {
            // With a period of 100 samples at 22050 Hz, lags 100, 200 and 300 all score high;
            // stopping at the first gives 220.5 Hz, not 110.25.
            if (scores[lag] >= 0.85 * best && scores[lag] >= scores[lag - 1] && scores[lag] >= scores[lag + 1]) {
                pitches.push_back(static_cast<double>(wav.sampleRate) / static_cast<double>(lag));
                break;
            }
        }
    }
    if (pitches.empty()) {
        return 0;
    }
    // Only the middle element needs its place; for an even count it is the upper of the two.
    std::ranges::nth_element(pitches, pitches.begin() + static_cast<std::ptrdiff_t>(pitches.size() / 2));
    return pitches[pitches.size() / 2];
}

}  // namespace tandrel
