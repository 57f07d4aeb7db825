// One sound server for the whole test program, started before the first test and pointed at by this process
// (PULSE_SERVER) before anything opens a sound device: the sound library keeps its first connection for the life
// of the process. A test that takes the server away brings it back before it ends.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "pulse_server.h"

namespace tandrel {

class SoundServerEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;

    static PulseServer& Server();

private:
    static std::unique_ptr<PulseServer> server_;
    std::unique_ptr<PulseServerForThisProcess> pointed_;
};

}  // namespace tandrel
