/*
 * Turns a WAV held in memory or in a file into a clip of 16-bit mono samples at kMixRate. Both
 * entry points wrap their bytes in a ByteSource and run the same Decode, which walks the RIFF
 * chunks strictly forwards. The format chunk says how to read the samples, so it has to come
 * before the data chunk, which ReadSamples passes through a MixDown in stretches. An unsupported
 * format or a chunk claiming more bytes than are left gives an empty optional, not a partial clip.
 */
#include "platform/qt/wav_clip.h"

#include <algorithm>
#include <array>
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

// Little-endian whatever the host. The index is not checked: the caller makes sure that both bytes
// lie inside the span.
std::uint16_t Le16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t Le32(std::span<const std::uint8_t> b, std::size_t at) {
    // Widened before shifting, since a high byte of 128 or more shifted by 24 would not fit a
    // signed int.
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// The array of five is four characters and the terminator, which is left out of the comparison.
bool Tag(std::span<const std::uint8_t> b, std::size_t at, const char (&tag)[5]) {
    return std::equal(tag, tag + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}

struct Format {
    int channels = 0;
    std::uint32_t rate = 0;
    int bits = 0;
};

// Never zero for a format that ReadFormat accepted, so it can be divided by; 16-bit stereo gives
// 4.
std::size_t FrameBytesOf(const Format& format) { return static_cast<std::size_t>(format.bits / 8 * format.channels); }

std::optional<Format> ReadFormat(std::span<const std::uint8_t> chunk) {
    if (chunk.size() < kPlainFormatBytes) return std::nullopt;
    std::uint16_t tag = Le16(chunk, 0);
    // The extensible header names the real format in the first two bytes of its sub-format.
    if (tag == kExtensible && chunk.size() >= kExtensibleFormatBytes) tag = Le16(chunk, kSubFormatAt);
    // The byte rate and block size stored between these fields are passed over; the frame size is
    // worked out from the bits and channels instead.
    const Format format{Le16(chunk, 2), Le32(chunk, 4), Le16(chunk, 14)};
    if (tag != kIntegerPcm || format.channels < 1 || format.channels > kMostChannels) return std::nullopt;
    if (format.rate < kLowestRate || format.rate > kHighestRate) return std::nullopt;
    if (format.bits != 8 && format.bits != 16) return std::nullopt;
    return format;
}

// One channel at the file's rate, the channels averaged and 8-bit samples (unsigned) widened to 16 bits, resampled
// to the mix rate by linear interpolation between neighbouring samples (enough for short effects and speech) as the
// frames come in: nothing of the file is held but the clip it becomes.
class MixDown {
public:
    // `step_` is the distance in input frames between two output samples, and `count_` is how many
    // fit up to the last frame. With a file at half the mix rate the step is 0.5, and 3 frames
    // give floor(2 / 0.5) + 1 = 5 samples. No frames is a case of its own because `frames - 1`
    // would wrap. The initializers use earlier members, so the order of declaration matters.
    MixDown(const Format& format, std::size_t frames)
        : format_(format),
          frameBytes_(FrameBytesOf(format)),
          frames_(frames),
          step_(static_cast<double>(format.rate) / kMixRate),
          count_(frames == 0 ? 0 : static_cast<std::size_t>(std::floor((frames - 1) / step_)) + 1) {
        out_.reserve(count_);
    }

    std::size_t FrameBytes() const { return frameBytes_; }

    // Whole frames, in order.
    void Feed(std::span<const std::uint8_t> data) {
        // An incomplete frame at the end of the data is dropped.
        for (std::size_t at = 0; at + frameBytes_ <= data.size(); at += frameBytes_) Add(Mono(data.subspan(at)));
    }

    std::vector<std::int16_t> Finish() { return std::move(out_); }

private:
    float Mono(std::span<const std::uint8_t> frame) const {
        const std::size_t sampleBytes = static_cast<std::size_t>(format_.bits / 8);
        float sum = 0;
        for (int ch = 0; ch < format_.channels; ++ch) {
            const std::size_t at = static_cast<std::size_t>(ch) * sampleBytes;
            // Unsigned 8-bit samples rest at 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
            // 32512.
            sum += format_.bits == 8 ? static_cast<float>((frame[at] - 128) * 256)
                                     : static_cast<float>(static_cast<std::int16_t>(Le16(frame, at)));
        }
        return sum / static_cast<float>(format_.channels);
    }

    // Each output sample lies between two input samples and is made as soon as the later of them is in; the last
    // input sample stands for both at the end.
    void Add(float sample) {
        previous_ = current_;
        current_ = sample;
        const std::size_t index = seen_++;
        // At step 0.5 the inputs 0, 100, 200 give nothing, then 0 and 50, then 100, 150 and 200.
        // One input may thus complete several outputs or none.
        while (out_.size() < count_) {
            const double at = static_cast<double>(out_.size()) * step_;
            const auto left = static_cast<std::size_t>(at);
            const std::size_t right = std::min(left + 1, frames_ - 1);
            if (right > index) return;
            // An output is made the moment its right neighbour arrives, so the left one is the
            // sample just before, except at the last frame, where both are the current one.
            const float leftSample = left == index ? current_ : previous_;
            const double weight = at - static_cast<double>(left);
            const double value = leftSample * (1 - weight) + current_ * weight;
            out_.push_back(static_cast<std::int16_t>(std::clamp(std::lround(value), -32768L, 32767L)));
        }
    }

    Format format_;
    std::size_t frameBytes_;
    std::size_t frames_;
    double step_;
    std::size_t count_;
    std::size_t seen_ = 0;
    float previous_ = 0;
    float current_ = 0;
    std::vector<std::int16_t> out_;
};

// Where a WAV file's bytes come from, front to back.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::uintmax_t Left() const = 0;
    // False when fewer bytes are left.
    virtual bool Read(std::span<std::uint8_t> into) = 0;
    virtual void Skip(std::uintmax_t count) = 0;
};

class SpanSource : public ByteSource {
public:
    explicit SpanSource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::uintmax_t Left() const override { return bytes_.size() - at_; }
    bool Read(std::span<std::uint8_t> into) override {
        // A refused read consumes nothing.
        if (into.size() > Left()) return false;
        std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(at_), into.size(), into.begin());
        at_ += into.size();
        return true;
    }
    void Skip(std::uintmax_t count) override { at_ += static_cast<std::size_t>(std::min(count, Left())); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

class FileSource : public ByteSource {
public:
    FileSource(const std::string& path, std::uintmax_t size) : file_(path, std::ios::binary), left_(size) {}
    // A stream that failed to open or read counts as empty, so later reads are refused and the
    // chunk walk ends.
    std::uintmax_t Left() const override { return file_ ? left_ : 0; }
    bool Read(std::span<std::uint8_t> into) override {
        if (into.size() > Left()) return false;
        file_.read(reinterpret_cast<char*>(into.data()), static_cast<std::streamsize>(into.size()));
        left_ -= into.size();
        return static_cast<bool>(file_);
    }
    void Skip(std::uintmax_t count) override {
        count = std::min(count, Left());
        file_.seekg(static_cast<std::streamoff>(count), std::ios::cur);
        left_ -= count;
    }

private:
    std::ifstream file_;
    std::uintmax_t left_;
};

// The clip of the samples' chunk, read a stretch at a time.
std::optional<Clip> ReadSamples(ByteSource& source, std::uint32_t size, const Format& format) {
    // The frame count rounds down: 10 bytes of 16-bit stereo are 2 frames, and the odd 2 bytes are
    // read but not used.
    MixDown mix(format, size / FrameBytesOf(format));
    constexpr std::size_t kFramesAtOnce = 4096;
    // A whole number of frames, so that no frame is split between two stretches.
    std::vector<std::uint8_t> stretch(mix.FrameBytes() * kFramesAtOnce);
    std::uint32_t left = size;
    while (left > 0) {
        const std::size_t count = std::min<std::size_t>(left, stretch.size());
        if (!source.Read(std::span(stretch).first(count))) return std::nullopt;
        mix.Feed(std::span<const std::uint8_t>(stretch).first(count));
        left -= static_cast<std::uint32_t>(count);
    }
    return Clip{mix.Finish()};
}

std::optional<Clip> Decode(ByteSource& source) {
    std::array<std::uint8_t, 12> header{};
    if (!source.Read(header) || !Tag(header, 0, "RIFF") || !Tag(header, 8, "WAVE")) return std::nullopt;
    std::optional<Format> format;
    std::array<std::uint8_t, kChunkHeader> chunk{};
    while (source.Left() >= kChunkHeader) {
        if (!source.Read(chunk)) return std::nullopt;
        const std::uint32_t size = Le32(chunk, 4);
        // Checked before the size is used to allocate or read anything.
        if (size > source.Left()) return std::nullopt;
        if (Tag(chunk, 0, "fmt ")) {
            // A format chunk is a few dozen bytes; one of more than this is not one this reads.
            constexpr std::uint32_t kLargestFormat = 1024;
            if (size > kLargestFormat) return std::nullopt;
            std::vector<std::uint8_t> body(size);
            if (!source.Read(body)) return std::nullopt;
            format = ReadFormat(body);
            if (!format) return std::nullopt;
        } else if (Tag(chunk, 0, "data")) {
            if (!format) return std::nullopt;
            // The first data chunk ends the walk; whatever follows it is not looked at.
            return ReadSamples(source, size, *format);
        } else {
            source.Skip(size);
        }
        // Chunks are padded to an even length.
        source.Skip(size & 1u);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Clip> DecodeWav(std::span<const std::uint8_t> bytes) {
    SpanSource source(bytes);
    return Decode(source);
}

std::optional<Clip> ReadWavClip(const std::string& path) {
    // With an error code a missing file is reported as no clip instead of an exception.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kLargestWavBytes) return std::nullopt;
    FileSource source(path, size);
    return Decode(source);
}

}  // namespace tandrel
