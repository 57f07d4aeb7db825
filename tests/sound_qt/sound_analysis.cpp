/*
 * Turns recorded samples into numbers a test can compare. LevelDb measures all sound together and
 * ToneLevelDb a single frequency; Onsets applies LevelDb to short windows to find where sounds
 * begin, and LongestRun takes such onsets and looks for a steady rhythm. Nothing is kept between
 * calls.
 */
#include "sound_analysis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tandrel {

namespace {

constexpr double kFullScale = 32768;
constexpr double kSilenceDb = -200;

}  // namespace

// This is an RMS level, so a full-scale sine reads about -3 dB here but 0 dB in ToneLevelDb.
double LevelDb(std::span<const std::int16_t> samples) {
    if (samples.empty()) return kSilenceDb;
    double sum = 0;
    for (const std::int16_t s : samples) sum += static_cast<double>(s) * s;
    const double rms = std::sqrt(sum / static_cast<double>(samples.size()));
    return rms > 0 ? 20 * std::log10(rms / kFullScale) : kSilenceDb;
}

std::vector<std::size_t> Onsets(std::span<const std::int16_t> samples, int rate, double thresholdDb) {
    // At 44100 Hz a window is 220 samples. The rate must be at least 200, or the window is 0 and
    // the loop never advances. A partial window at the end is ignored.
    const auto window = static_cast<std::size_t>(rate / 200);
    const std::size_t quietWindows = 6;
    std::vector<std::size_t> onsets;
    // Starting as if quiet came before lets a sound in the very first window count as an onset.
    std::size_t quiet = quietWindows;
    for (std::size_t start = 0; start + window <= samples.size(); start += window) {
        if (LevelDb(samples.subspan(start, window)) < thresholdDb) {
            ++quiet;
            continue;
        }
        if (quiet >= quietWindows) onsets.push_back(start);
        quiet = 0;
    }
    return onsets;
}

double ToneLevelDb(std::span<const std::int16_t> samples, int rate, double hz) {
    if (samples.empty()) return kSilenceDb;
    // Goertzel: the one bin of a discrete Fourier transform.
    const double w = 2 * std::numbers::pi * hz / rate;
    const double coefficient = 2 * std::cos(w);
    double s1 = 0;
    double s2 = 0;
    for (const std::int16_t sample : samples) {
        const double s0 = sample + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // The squared magnitude of the bin. Rounding can push it slightly below zero, hence the max
    // before the root; doubling and dividing by the count then gives the sine's peak, so a peak of
    // 16384 reads about -6 dB.
    const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    const double amplitude = 2 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(samples.size());
    return amplitude > 0 ? 20 * std::log10(amplitude / kFullScale) : kSilenceDb;
}

OnsetRun LongestRun(const std::vector<std::size_t>& onsets, int rate, double shortest, double longest) {
    OnsetRun best;
    std::size_t first = 0;
    for (std::size_t i = 0; i < onsets.size(); ++i) {
        if (i > first) {
            const double gap = static_cast<double>(onsets[i] - onsets[i - 1]) / rate;
            // A gap out of range starts a new run at this onset. With limits 0.08 and 0.4 s,
            // onsets at 0, 100, 200, 900 and 1000 ms give a run of three lasting 0.2 s; of equal
            // runs the earlier stays.
            if (gap < shortest || gap > longest) first = i;
        }
        const std::size_t count = i - first + 1;
        if (count > best.count) {
            best = {count, static_cast<double>(onsets[i] - onsets[first]) / rate};
        }
    }
    return best;
}

}  // namespace tandrel
