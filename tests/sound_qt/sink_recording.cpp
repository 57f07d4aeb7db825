/*
 * Records through a parec process that writes raw samples to a file, and ties that file to the
 * test's clock. The constructor waits for the first bytes and works out origin_, the moment of
 * sample 0, which SampleAt later subtracts. Samples reads the whole file afresh on each call, so a
 * later call can return more.
 */
#include "sink_recording.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <cstring>

namespace tandrel {

namespace {

constexpr int kBytesPerSample = 2;
constexpr int kStartMs = 10000;

}  // namespace

SinkRecording::SinkRecording(const PulseServer& server) {
    process_.setStandardOutputFile(folder_.filePath("monitor.raw"));
    process_.setStandardErrorFile(folder_.filePath("parec.log"));
    process_.start(
        "parec",
        {"--server=" + QString::fromStdString(server.Address()), "--device=" + QString::fromStdString(server.Monitor()),
         "--format=s16le", "--rate=" + QString::number(kRecordingRate), "--channels=1", "--raw", "--latency-msec=20"});
    if (!process_.waitForStarted(kStartMs)) return;
    // The stream takes a moment to start; its first samples place the recording on the test's clock.
    QDeadlineTimer deadline(kStartMs);
    while (!deadline.hasExpired()) {
        const qint64 bytes = QFile(folder_.filePath("monitor.raw")).size();
        if (bytes > 0) {
            // Steps back by the length already written: 8820 bytes are 4410 samples, or 100 ms, so
            // sample 0 lies 100 ms before now.
            origin_ = Clock::now() - std::chrono::microseconds(bytes / kBytesPerSample * 1000000 / kRecordingRate);
            started_ = true;
            return;
        }
        QThread::msleep(2);
    }
}

SinkRecording::~SinkRecording() {
    process_.kill();
    process_.waitForFinished();
}

std::vector<std::int16_t> SinkRecording::Samples() const {
    QFile file(folder_.filePath("monitor.raw"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    // parec may still be writing, so an odd last byte is left out: 2001 bytes give 1000 samples.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(bytes.size() / kBytesPerSample));
    std::memcpy(samples.data(), bytes.constData(), samples.size() * kBytesPerSample);
    return samples;
}

// Moments before the recording give 0, and 250 ms after origin_ gives 11025. The result is not
// limited to what has been recorded, so callers clamp it before indexing.
std::size_t SinkRecording::SampleAt(Clock::time_point moment) const {
    if (moment <= origin_) return 0;
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(moment - origin_).count();
    return static_cast<std::size_t>(micros * kRecordingRate / 1000000);
}

std::string SinkRecording::Diagnostics() const {
    QFile log(folder_.filePath("parec.log"));
    log.open(QIODevice::ReadOnly);
    return "parec: " + log.readAll().toStdString();
}

}  // namespace tandrel
