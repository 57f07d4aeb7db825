// Measures of a recording: its level, the moments where sound starts after quiet, the level of one tone in it,
// and the longest run of evenly spaced starts (the clicks of a deal).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tandrel {

// Level relative to full scale, in dB; -200 for silence or no samples.
double LevelDb(std::span<const std::int16_t> samples);

// The first sample of every 5 ms window whose level rises to `thresholdDb` after at least 30 ms below it.
std::vector<std::size_t> Onsets(std::span<const std::int16_t> samples, int rate, double thresholdDb);

// The level of one frequency in the samples, in dB relative to a full-scale sine of it.
double ToneLevelDb(std::span<const std::int16_t> samples, int rate, double hz);

struct OnsetRun {
    std::size_t count = 0;
    double seconds = 0;  // from the first onset of the run to its last
};

// The longest run of onsets that follow each other after between `shortest` and `longest` seconds.
OnsetRun LongestRun(const std::vector<std::size_t>& onsets, int rate, double shortest, double longest);

}  // namespace tandrel
