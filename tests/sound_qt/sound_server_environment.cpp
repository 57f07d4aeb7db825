#include "sound_server_environment.h"

#include "platform/qt/qt_sound.h"
#include "waiting.h"

namespace tandrel {

namespace {

constexpr int kConnectMs = 10000;

}  // namespace

std::unique_ptr<PulseServer> SoundServerEnvironment::server_;

void SoundServerEnvironment::SetUp() {
    server_ = std::make_unique<PulseServer>();
    pointed_ = std::make_unique<PulseServerForThisProcess>(server_->Address());
    // The sound library connects once and for all the first time a device is opened: it must find the server
    // then, or it never looks again. Once connected, it comes back to a server that went away only if that server
    // is back within the one further look the library takes, three seconds after losing it.
    QtSound first;
    WaitFor([&] { return first.Device() != DeviceState::Opening; }, kConnectMs);
}

void SoundServerEnvironment::TearDown() {
    pointed_.reset();
    server_.reset();
}

PulseServer& SoundServerEnvironment::Server() { return *server_; }

}  // namespace tandrel
