#include "launch/start_up.h"

#include <algorithm>
#include <string>

#include "launch/client.h"
#include "launch/launch_line.h"
#include "launch/program_end.h"
#include "net/connection_start.h"
#include "platform/ports/desktop.h"
#include "sound/background_music.h"
#include "state/table_state.h"
#include "state/timings.h"
#include "text/gbk.h"
#include "view/resource_paths.h"
#include "view/scale_setup.h"
#include "view/seat_controls.h"
#include "view/system_lines.h"
#include "view/table_controls.h"
#include "view/table_layout.h"
#include "view/table_texts.h"
#include "wire/session_messages.h"

namespace tandrel {

namespace {

// The table is designed for 1024 x 768; a larger screen gets it framed by the skin, a smaller one fills it.
constexpr int kDesignWidth = 1024;
constexpr int kDesignHeight = 768;
constexpr int kFilledHeightBelow = 769;
constexpr int kFilledWidthBelow = 1025;
constexpr int kSkinnedWindowWidth = 15600;   // 1040 px
constexpr int kSkinnedWindowHeight = 11940;  // 796 px
constexpr int kSkinSides = 240;              // surface 1024 px wide
constexpr int kSkinLeft = 120;
constexpr int kSkinTopAndBottom = 420;  // surface 768 px high
constexpr int kSkinTop = 300;

constexpr double kLocationFontSize = 12;
constexpr double kSmallLocationFontSize = 10;
constexpr std::size_t kLongLocation = 10;
constexpr double kLongLocationShrink = 2;

void ResetSessionFlags(Client& c) {
    c.transport.pump = PumpState{};
    TableState& t = c.table;
    t.Reconnected = false;
    t.LoginSent = false;
    t.LoggedIn = false;
    t.SessionLive = false;
    t.RoundActive = false;
    t.TurnCountdownOn = false;
    t.ContinueCountdownOn = false;
}

void ShowLocation(Client& c) {
    Item& location = c.view.ui.main.Location;
    location.font.points = LocationFontSize(c.launch.TableLocation, c.view.ScaleY);
    c.view.MainForm.SetCaption(location, c.launch.TableLocation);
}

// One byte per character; the launch line was checked to give one byte each and to fit the frame. The text is
// sized once, so that no reallocation leaves a copy of the key behind.
std::string OneByteText(GbkCodec& gbk, const std::u16string& text) {
    std::string bytes(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint8_t pair[2];
        gbk.GbkBytesOf(text[i], pair);
        bytes[i] = static_cast<char>(pair[0]);
    }
    return bytes;
}

void FillLoginFrame(Client& c) {
    login::Message request{OneByteText(c.gbk, c.launch.PlayerName), OneByteText(c.gbk, c.launch.SessionKey)};
    c.transport.net.LoginFrame.fill(0);
    // A name longer than its field runs on under the key.
    login::Write(c.transport.net.LoginFrame, request);
    // The key is needed only here; it should not linger in memory.
    std::fill(request.key.begin(), request.key.end(), '\0');
    std::fill(c.launch.SessionKey.begin(), c.launch.SessionKey.end(), u'\0');
    c.launch.SessionKey.clear();
}

void RunStartUp(Client& c) {
    Desktop& desktop = c.ports.desktop;
    if (!desktop.AcquireSingleInstance()) {
        c.ports.messageBox.Show(std::u16string(kAlreadyRunningText), std::u16string(kWarningTitle));
        EndProgram(c, kExitAlreadyRunning);
        return;
    }
    c.table.CountdownDefault = kCountdownDefault;
    c.table.HiddenMode = false;

    const ScreenSize screen = desktop.ScreenPixels();
    const WindowPlacement place = PlaceMainWindow(screen);
    c.view.MainForm.Place(place.windowLeft, place.windowTop, place.windowWidth, place.windowHeight);
    c.view.MainForm.PlaceSurface(place.surfaceLeft / kTwipsPerPixel, place.surfaceTop / kTwipsPerPixel,
                                 place.surfaceWidth / kTwipsPerPixel, place.surfaceHeight / kTwipsPerPixel);
    c.view.ScaleX = c.view.ScaleY = ScaleForScreen(screen);
    ScaleDependentSetUp(c.view);

    ResetSessionFlags(c);
    InitResourcePaths(c.resourcePaths, desktop.ProgramFolder());
    StartSound(c.sounds, c.resourcePaths);
    InitPictureIds(c.view.pictureIds, c.view.ScaleX);
    BuildSeatControls(c.view, c.table);
    c.view.MainForm.SetVisible(c.view.ui.main.LblShuffle, false);
    c.view.MainForm.SetVisible(c.view.ui.main.ImgShuffle, false);

    switch (ParseLaunchLine(desktop.LaunchString(), c.gbk, c.launch)) {
        case LaunchLineResult::Empty:
            c.ports.messageBox.Show(std::u16string(kNotFromLobbyText), std::u16string(kWarningTitle));
            EndProgram(c, kExitNotFromLobby);
            return;
        case LaunchLineResult::Invalid:
            AbandonTable(c, kExitBadLaunchLine);
            return;
        case LaunchLineResult::Ok:
            break;
    }
    ShowLocation(c);

    ShowSystemLine(c.view, 0, kConnectingLine);
    c.transport.StopPump();
    c.transport.net.GameDataMode = true;
    c.view.MainForm.SetVisible(c.view.ui.main.img_dizhu, false);

    FillLoginFrame(c);
    StartConnection(c.transport, c.proxy, c.launch, c.ports.clock);
    if (c.Ended()) return;

    // The window starts minimised; the seating brings it up.
    c.view.MainForm.minimized = true;
    c.view.MainForm.Show();

    if (c.launch.UseCustomCaption) {
        c.view.MainForm.caption = c.launch.WindowCaption;
    } else {
        c.view.MainForm.caption = kTableCaption;
        c.launch.LobbyTitle = kDefaultLobbyTitle;
    }
    c.view.MainForm.Touch();
    BuildTableControls(c.view);
    c.table.Seats[0].SeatBit = 0;  // the server assigns the seat
    c.table.Seats[0].AccountName = c.launch.PlayerName;

    // Without the link the table still plays; only the lobby's requests cannot reach it.
    const std::u16string linkName = c.launch.UseCustomCaption ? c.launch.WindowCaption : std::u16string(kLobbyLinkName);
    c.ports.lobby.Listen(linkName, [&c](const WindowMessage& message) { return c.OnWindowMessage(message); });
}

}  // namespace

WindowPlacement PlaceMainWindow(const ScreenSize& screen) {
    WindowPlacement place;
    if (screen.height < kFilledHeightBelow) {
        place.windowHeight = screen.height * kTwipsPerPixel;
        place.surfaceHeight = place.windowHeight;
    } else {
        place.windowHeight = kSkinnedWindowHeight;
        place.surfaceHeight = place.windowHeight - kSkinTopAndBottom;
        place.surfaceTop = kSkinTop;
        place.paintSkin = true;
    }
    if (screen.width < kFilledWidthBelow) {
        place.windowWidth = screen.width * kTwipsPerPixel;
        place.surfaceWidth = place.windowWidth;
    } else {
        place.windowWidth = kSkinnedWindowWidth;
        place.surfaceWidth = place.windowWidth - kSkinSides;
        place.surfaceLeft = kSkinLeft;
        place.paintSkin = true;
    }
    return place;
}

float ScaleForScreen(const ScreenSize& screen) {
    return screen.height >= kDesignHeight && screen.width >= kDesignWidth ? 1.0f : kSmallScreenScale;
}

double LocationFontSize(std::u16string_view location, float scaleY) {
    double size = scaleY < 1 ? kSmallLocationFontSize : kLocationFontSize;
    if (location.size() > kLongLocation) size -= kLongLocationShrink;
    return size;
}

void StartUp(Client& c) {
    try {
        RunStartUp(c);
    } catch (...) {
        // Whatever went wrong, the player must not be left without the lobby.
        AbandonTable(c, kExitStartFailed);
    }
}

}  // namespace tandrel
