/*
 * Translates a key by ranges first, for digits, letters and function keys, then by tables. The
 * keypad table comes before the named keys and the symbols, because the same Qt code can mean
 * another key there. Zero is the answer when nothing matches, so no table may hold it as a code.
 */
#include "platform/qt/virtual_keys.h"

#include <Qt>
#include <utility>

namespace tandrel {
namespace {

constexpr int kVkNumpad0 = 0x60;
constexpr int kVkF1 = 0x70;

// Several Qt keys may share one code: Backtab, which Qt reports for Shift+Tab, gives the Tab code
// 0x09.
constexpr std::pair<int, int> kNamedKeys[] = {
    {Qt::Key_Backspace, 0x08},  {Qt::Key_Tab, 0x09},   {Qt::Key_Backtab, 0x09}, {Qt::Key_Clear, 0x0C},
    {Qt::Key_Return, 0x0D},     {Qt::Key_Enter, 0x0D}, {Qt::Key_Shift, 0x10},   {Qt::Key_Control, 0x11},
    {Qt::Key_Alt, 0x12},        {Qt::Key_AltGr, 0x12}, {Qt::Key_Pause, 0x13},   {Qt::Key_CapsLock, 0x14},
    {Qt::Key_Escape, 0x1B},     {Qt::Key_Space, 0x20}, {Qt::Key_PageUp, 0x21},  {Qt::Key_PageDown, 0x22},
    {Qt::Key_End, 0x23},        {Qt::Key_Home, 0x24},  {Qt::Key_Left, 0x25},    {Qt::Key_Up, 0x26},
    {Qt::Key_Right, 0x27},      {Qt::Key_Down, 0x28},  {Qt::Key_Print, 0x2C},   {Qt::Key_Insert, 0x2D},
    {Qt::Key_Delete, 0x2E},     {Qt::Key_Meta, 0x5B},  {Qt::Key_Menu, 0x5D},    {Qt::Key_NumLock, 0x90},
    {Qt::Key_ScrollLock, 0x91},
};

// Symbols on the main keyboard, shifted or not, by the key that types them.
constexpr std::pair<int, int> kSymbolKeys[] = {
    {Qt::Key_Exclam, '1'},        {Qt::Key_At, '2'},          {Qt::Key_NumberSign, '3'},  {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'},       {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'},   {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'},     {Qt::Key_ParenRight, '0'},  {Qt::Key_Semicolon, 0xBA},  {Qt::Key_Colon, 0xBA},
    {Qt::Key_Equal, 0xBB},        {Qt::Key_Plus, 0xBB},       {Qt::Key_Comma, 0xBC},      {Qt::Key_Less, 0xBC},
    {Qt::Key_Minus, 0xBD},        {Qt::Key_Underscore, 0xBD}, {Qt::Key_Period, 0xBE},     {Qt::Key_Greater, 0xBE},
    {Qt::Key_Slash, 0xBF},        {Qt::Key_Question, 0xBF},   {Qt::Key_QuoteLeft, 0xC0},  {Qt::Key_AsciiTilde, 0xC0},
    {Qt::Key_BracketLeft, 0xDB},  {Qt::Key_BraceLeft, 0xDB},  {Qt::Key_Backslash, 0xDC},  {Qt::Key_Bar, 0xDC},
    {Qt::Key_BracketRight, 0xDD}, {Qt::Key_BraceRight, 0xDD}, {Qt::Key_Apostrophe, 0xDE}, {Qt::Key_QuoteDbl, 0xDE},
};

// Consulted only for keypad keys: an asterisk gives 0x6A there, but '8' (0x38) on the main
// keyboard.
constexpr std::pair<int, int> kKeypadKeys[] = {
    {Qt::Key_Asterisk, 0x6A}, {Qt::Key_Plus, 0x6B},  {Qt::Key_Minus, 0x6D},
    {Qt::Key_Period, 0x6E},   {Qt::Key_Slash, 0x6F}, {Qt::Key_Enter, 0x0D},
};

template <std::size_t N>
int Lookup(const std::pair<int, int> (&table)[N], int qtKey) {
    for (const auto& [key, vk] : table) {
        if (key == qtKey) return vk;
    }
    return 0;
}

}  // namespace

int VirtualKeyOf(int qtKey, bool keypad) {
    // Qt's codes for 0 to 9 and A to Z are their ASCII codes, as are the virtual keys, so they
    // pass unchanged. Keypad 7 becomes 0x60 + 7 = 0x67.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return keypad ? kVkNumpad0 + (qtKey - Qt::Key_0) : qtKey;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
    // F5 becomes 0x70 + 4 = 0x74.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return kVkF1 + (qtKey - Qt::Key_F1);
    if (keypad) {
        if (int vk = Lookup(kKeypadKeys, qtKey)) return vk;
    }
    // Also reached by keypad keys missing from their own table, such as Home with Num Lock off,
    // which gives 0x24.
    if (int vk = Lookup(kNamedKeys, qtKey)) return vk;
    return Lookup(kSymbolKeys, qtKey);
}

}  // namespace tandrel
