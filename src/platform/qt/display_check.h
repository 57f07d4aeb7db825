// Whether the window system the program is to show its table on answers, asked before Qt starts: Qt ends the
// program with an abort (status 134) and a screenful about reinstalling when its platform cannot connect, where the
// player should read one line saying that there is no display.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tandrel {

// `platform` and `display` are the -platform and -display arguments, empty when not given; the environment says
// the rest (QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY, XDG_RUNTIME_DIR). Each platform Qt would try is tried as Qt
// would: X11 by connecting to the X server, Wayland by connecting to the compositor's socket; a platform without a
// display (offscreen, ...) always answers. Nothing when one of them answers, otherwise why none does, in a few words.
// An X server that answered keeps the check's connection until ReleaseDisplayCheck, to be called once Qt has
// connected (or at the program's end).
std::optional<std::string> NoDisplayReason(std::string_view platform, std::string_view display);
void ReleaseDisplayCheck();

}  // namespace tandrel
