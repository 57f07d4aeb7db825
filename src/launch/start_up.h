// Start-up of the main window: the only entry into the client.
#pragma once

#include <array>
#include <string_view>

namespace tandrel {

class Client;

struct ScreenSize;

inline constexpr float kSmallScreenScale = 0.78125f;  // the 1024 x 768 design shown as 800 x 600
// The name the lobby finds the table's window by, unless the launch line chooses a caption, which then names both.
inline constexpr std::u16string_view kLobbyLinkName = u"qorv";
inline constexpr std::u16string_view kDefaultLobbyTitle = u"Wexo山庄";
inline constexpr std::u16string_view kConnectingLine = u"正在连接服务器...";
inline constexpr std::u16string_view kAlreadyRunningText = u"Tandrel已经运行！";
inline constexpr std::u16string_view kNotFromLobbyText = u"本游戏需从游戏大厅中启动！";

// Window and table surface places chosen from the screen size, in twips. The surface is placed relative to the
// window; the skin is painted around it when the window is larger than the design in either direction.
struct WindowPlacement {
    int windowLeft = 0;
    int windowTop = 0;
    int windowWidth = 0;
    int windowHeight = 0;
    int surfaceLeft = 0;
    int surfaceTop = 0;
    int surfaceWidth = 0;
    int surfaceHeight = 0;
    bool paintSkin = false;

    bool operator==(const WindowPlacement&) const = default;
};

// A screen below 769 pixels high (1025 wide) is filled; a larger one gets the skinned 1040 x 796 window.
WindowPlacement PlaceMainWindow(const ScreenSize& screen);
// 1 on a screen of at least 1024 x 768, otherwise 0.78125.
float ScaleForScreen(const ScreenSize& screen);

// The Location label's font size for the table's location text on the given scale.
double LocationFontSize(std::u16string_view location, float scaleY);

void StartUp(Client& client);

}  // namespace tandrel
