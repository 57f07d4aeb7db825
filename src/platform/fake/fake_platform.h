// One of every fake, wired to one virtual clock, so a test builds a whole client over them in one line:
// `FakePlatform fake; Client client(fake.Ports());`. Declare it before the client, so the client goes first.
#pragma once

#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_lobby_link.h"
#include "platform/fake/fake_message_box.h"
#include "platform/fake/fake_round_history.h"
#include "platform/fake/fake_socket.h"
#include "platform/fake/fake_sound.h"
#include "platform/fake/fake_time.h"
#include "platform/fake/fake_web_pane.h"
#include "platform/ports/platform.h"

namespace tandrel {

struct FakePlatform {
    FakeTime time;
    FakeSocket socket{&time};
    FakeLobbyLink lobby{&time};
    FakeMessageBox messageBox;
    FakeDesktop desktop;
    FakeSound sound;
    FakeWebPaneFactory webPanes;
    FakeRoundHistory history;

    Platform Ports() { return {time, time, time, socket, lobby, messageBox, desktop, sound, webPanes, history}; }
};

}  // namespace tandrel
