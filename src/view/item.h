// One control on a form: a picture, a text label, a list box or a text box, with every property the game logic
// sets. Items are plain values; the form that holds them keeps their addresses stable.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tandrel {

enum class ItemKind { Picture, Text, List, TextBox };

enum class TextAlign { Left, Right, Center };

struct ItemFont {
    std::u16string family = u"宋体";
    double points = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// Colours are 0x00BBGGRR, the way the window system writes them.
inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kWhite = 0xFFFFFF;

struct Item {
    std::string name;
    int index = -1;  // position in a control array, -1 for a lone control
    ItemKind kind = ItemKind::Picture;

    // Pixels on the form's surface; fractional values come from scaling and are rounded when drawn.
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    bool visible = true;
    bool enabled = true;
    int z = 0;  // stacking order: higher is drawn later, on top

    int pictureId = 0;  // 0: no picture
    bool stretch = false;

    std::u16string caption;
    ItemFont font;
    std::uint32_t foreColor = kBlack;
    std::uint32_t backColor = kWhite;
    bool backTransparent = true;
    TextAlign align = TextAlign::Left;
    bool wordWrap = false;
    std::u16string tooltip;
    bool handCursor = false;
    // Drawn by the window system's own control rather than the renderer: a text box a player types into (through
    // the desktop's input method too), a list the player scrolls and picks from.
    bool nativeControl = false;

    // List boxes.
    std::vector<std::u16string> entries;
    int selected = -1;
    int topIndex = 0;

    // Text boxes: the text is the caption; the selected characters, where there are any, start at selectionStart.
    int caret = 0;
    int selectionStart = 0;
    int selectionLength = 0;
    int maxLength = 0;  // 0: unlimited
};

}  // namespace tandrel
