// A whole client over the fake platform with the connection open and bytes going to the receive ring, plus
// recognisable frames to push through it.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "launch/client.h"
#include "platform/fake/fake_platform.h"
#include "wire/frame.h"
#include "wire/rings.h"

namespace tandrel {

using Bytes = std::vector<std::uint8_t>;

// Frame `index` of a test stream: every byte depends on the frame and its offset, so a frame cut one byte off,
// or the right bytes in the wrong order, never compares equal.
inline Frame NumberedFrame(std::size_t index) {
    Frame frame{};
    for (std::size_t k = 0; k < kFrameSize; ++k) {
        frame[k] = static_cast<std::uint8_t>(index * 7 + k * 13 + (index >> 8) + 1);
    }
    return frame;
}

inline Bytes StreamOf(std::size_t frames, std::size_t first = 0) {
    Bytes bytes;
    for (std::size_t i = first; i < first + frames; ++i) {
        const Frame frame = NumberedFrame(i);
        bytes.insert(bytes.end(), frame.begin(), frame.end());
    }
    return bytes;
}

inline std::vector<Frame> NumberedFrames(std::size_t frames, std::size_t first = 0) {
    std::vector<Frame> out;
    for (std::size_t i = first; i < first + frames; ++i) out.push_back(NumberedFrame(i));
    return out;
}

class NetTest : public ::testing::Test {
protected:
    void SetUp() override {
        client->transport.net.GameDataMode = true;
        fake.socket.Connect();
        ASSERT_TRUE(fake.socket.AcceptConnection());
    }

    // Every frame the receive ring holds, oldest first.
    std::vector<Frame> CutAll() {
        std::vector<Frame> frames;
        while (CutFrame(client->transport.net)) frames.push_back(client->transport.net.FrameIn);
        return frames;
    }

    // Every frame the send ring holds, oldest first.
    std::vector<Frame> TakeAll() {
        std::vector<Frame> frames;
        while (TakeSendFrame(client->transport.net)) frames.push_back(client->transport.net.SendBuffer);
        return frames;
    }

    FakePlatform fake;
    std::unique_ptr<Client> client = std::make_unique<Client>(fake.Ports());
};

}  // namespace tandrel
