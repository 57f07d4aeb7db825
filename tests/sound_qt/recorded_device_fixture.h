// The real sound adapter with its device open on the private sound server's null sink, whose monitor is recorded:
// the null sink takes sound at the pace of a real device only while it is, so a test hears what was played and when.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <optional>

#include "platform/qt/qt_sound.h"
#include "sink_recording.h"
#include "sound_server_environment.h"
#include "waiting.h"

namespace tandrel {

class RecordedDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        PulseServer& server = SoundServerEnvironment::Server();
        ASSERT_TRUE(server.Running()) << server.Diagnostics();
        recording.emplace(server);
        ASSERT_TRUE(recording->Started()) << recording->Diagnostics();
        ASSERT_TRUE(WaitFor([&] { return sound.OpenDevice() && sound.Device() == DeviceState::Open; }, 15000))
            << server.Diagnostics();
    }

    QTemporaryDir folder;
    std::optional<SinkRecording> recording;
    QtSound sound;
};

}  // namespace tandrel
