// The chat history window Talk: its list of wrapped chat lines, where it opens over the table, and the Alt then C
// in its list that closes it; and the placing and hiding of both chat windows, the history and the phrase window,
// over the table.
#pragma once

#include <string>

namespace tandrel {

struct TableView;
struct ActionButtonState;
class Form;

inline constexpr int kAltKey = 18;
inline constexpr int kChatHistoryKey = 67;  // C
// Where the history and phrase windows open across a small table, as a share of the main window's width.
inline constexpr double kChatWindowSmallTableLeft = 0.22;

inline constexpr int kHistoryWrapWidth = 44;
inline constexpr char16_t kTooFastLine[] = u"（发送消息太快！）";

// Appends one line to the history list and scrolls so that the last line is the top line shown.
void AddHistoryLine(TableView& view, const std::u16string& line);
// Puts a chat window topmost over the lower middle of the table; smallTableLeft places it across a small table.
void PlaceChatWindow(TableView& view, Form& window, float scale, double smallTableLeft = kChatWindowSmallTableLeft);
// Hides the history when it shows, shows and places it otherwise.
void ShowChatHistory(TableView& view);
// Hides the history and the phrase window, which stand over the table where they were placed, before the table's
// window moves away from under them.
void HideChatWindows(TableView& view);
// Alt then C, in that order with no other key between them: whether this key completes the sequence (which then
// starts over).
bool FollowAltCChord(ActionButtonState& chord, int key);
// A key down in the history list: Alt then C, with no other key between them, close the window.
void HistoryKeyDown(TableView& view, ActionButtonState& buttons, int key);

}  // namespace tandrel
