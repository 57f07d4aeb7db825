/*
 * Decodes a WAV file in steps: ReadWavClip loads the bytes, DecodeWav walks the chunks, ReadFormat
 * checks the format, MonoSamples averages the channels and Resampled brings the result to kMixRate
 * as 16-bit samples. The first data chunk ends the walk, so what follows it is not looked at.
 * Failures come back as nullopt.
 */
#include "platform/qt/wav_clip.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace tandrel {

namespace {

constexpr std::uint16_t kIntegerPcm = 1;
constexpr std::uint16_t kExtensible = 0xFFFE;
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kPlainFormatBytes = 16;
constexpr std::size_t kExtensibleFormatBytes = 40;
constexpr std::size_t kSubFormatAt = 24;
constexpr int kMostChannels = 8;
constexpr std::uint32_t kLowestRate = 1000;
constexpr std::uint32_t kHighestRate = 192000;

// Reads the low byte first. The caller must make sure that at + 1 lies within the span; nothing is
// checked here.
std::uint16_t Le16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t Le32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// The array of 5 takes a four-letter literal with its terminating zero, which is left out of the
// comparison.
bool Tag(std::span<const std::uint8_t> b, std::size_t at, const char (&tag)[5]) {
    return std::equal(tag, tag + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}

struct Format {
    int channels = 0;
    std::uint32_t rate = 0;
    int bits = 0;
};

std::optional<Format> ReadFormat(std::span<const std::uint8_t> chunk) {
    if (chunk.size() < kPlainFormatBytes) return std::nullopt;
    std::uint16_t tag = Le16(chunk, 0);
    // The extensible header names the real format in the first two bytes of its sub-format.
    if (tag == kExtensible && chunk.size() >= kExtensibleFormatBytes) tag = Le16(chunk, kSubFormatAt);
    const Format format{Le16(chunk, 2), Le32(chunk, 4), Le16(chunk, 14)};
    // An extensible chunk shorter than 40 bytes keeps its own tag and is refused here, as are
    // compressed and floating-point formats.
    if (tag != kIntegerPcm || format.channels < 1 || format.channels > kMostChannels) return std::nullopt;
    if (format.rate < kLowestRate || format.rate > kHighestRate) return std::nullopt;
    if (format.bits != 8 && format.bits != 16) return std::nullopt;
    return format;
}

// One channel at the file's rate: the channels averaged, 8-bit samples (unsigned) widened to 16 bits.
std::vector<float> MonoSamples(std::span<const std::uint8_t> data, const Format& format) {
    const std::size_t sampleBytes = static_cast<std::size_t>(format.bits / 8);
    const std::size_t frameBytes = sampleBytes * static_cast<std::size_t>(format.channels);
    // The division drops an incomplete frame at the end, so the reads below stay within the data.
    std::vector<float> mono(data.size() / frameBytes);
    for (std::size_t f = 0; f < mono.size(); ++f) {
        float sum = 0;
        for (int ch = 0; ch < format.channels; ++ch) {
            const std::size_t at = f * frameBytes + static_cast<std::size_t>(ch) * sampleBytes;
            // 8-bit silence is 128: 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
            sum += format.bits == 8 ? static_cast<float>((data[at] - 128) * 256)
                                    : static_cast<float>(static_cast<std::int16_t>(Le16(data, at)));
        }
        mono[f] = sum / static_cast<float>(format.channels);
    }
    return mono;
}

// Linear interpolation between neighbouring samples; enough for short effects and speech.
std::vector<std::int16_t> Resampled(const std::vector<float>& mono, std::uint32_t rate) {
    if (mono.empty()) return {};
    // Source samples per output sample, below 1 for a file slower than the mix rate.
    const double step = static_cast<double>(rate) / kMixRate;
    // Counts the output positions up to the last source sample: 3 samples at step 0.5 give floor(2
    // / 0.5) + 1 = 5, at 0, 0.5, 1, 1.5 and 2. An empty input would wrap size() - 1, hence the
    // early return.
    const auto count = static_cast<std::size_t>(std::floor((mono.size() - 1) / step)) + 1;
    std::vector<std::int16_t> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double at = static_cast<double>(i) * step;
        const auto left = static_cast<std::size_t>(at);
        // The last sample has no right neighbour and stands in for it.
        const std::size_t right = std::min(left + 1, mono.size() - 1);
        const double weight = at - static_cast<double>(left);
        const double value = mono[left] * (1 - weight) + mono[right] * weight;
        out[i] = static_cast<std::int16_t>(std::clamp(std::lround(value), -32768L, 32767L));
    }
    return out;
}

}  // namespace

std::optional<Clip> DecodeWav(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) return std::nullopt;
    std::optional<Format> format;
    std::size_t at = 12;
    while (at + kChunkHeader <= bytes.size()) {
        const std::uint32_t size = Le32(bytes, at + 4);
        const std::size_t body = at + kChunkHeader;
        // The loop condition keeps body within the input, so this subtraction cannot wrap.
        if (size > bytes.size() - body) return std::nullopt;
        const std::span<const std::uint8_t> chunk = bytes.subspan(body, size);
        if (Tag(bytes, at, "fmt ")) {
            format = ReadFormat(chunk);
            if (!format) return std::nullopt;
        } else if (Tag(bytes, at, "data")) {
            // The samples cannot be read without their format, so the format chunk must come
            // first.
            if (!format) return std::nullopt;
            return Clip{Resampled(MonoSamples(chunk, *format), format->rate)};
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1u);
    }
    return std::nullopt;
}

std::optional<Clip> ReadWavClip(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // Checked before the allocation, so an oversized file costs no memory.
    if (error || size > kLargestWavBytes) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // Fails also when the file could not be opened or has become shorter since its size was taken.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        return std::nullopt;
    }
    return DecodeWav(bytes);
}

}  // namespace tandrel
