// What a test's sound server plays, recorded from its null sink's monitor by `parec` into a file: 16-bit mono at
// 44100 Hz. The file is written by parec itself, so the recording keeps up however long the test waits elsewhere.
#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "pulse_server.h"

namespace tandrel {

inline constexpr int kRecordingRate = 44100;

class SinkRecording {
public:
    using Clock = std::chrono::steady_clock;

    // Starts recording and waits until the first samples arrive; Started() says whether they did.
    explicit SinkRecording(const PulseServer& server);
    ~SinkRecording();
    SinkRecording(const SinkRecording&) = delete;
    SinkRecording& operator=(const SinkRecording&) = delete;

    bool Started() const { return started_; }
    // Everything recorded so far.
    std::vector<std::int16_t> Samples() const;
    // The sample recorded at a moment of the test's clock, as near as the recording's start can be placed.
    std::size_t SampleAt(Clock::time_point moment) const;
    std::string Diagnostics() const;

private:
    QTemporaryDir folder_;
    QProcess process_;
    Clock::time_point origin_;
    bool started_ = false;
};

}  // namespace tandrel
