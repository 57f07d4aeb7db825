/*
 * Tests key handling at two levels: first the plain mapping from Qt keys to Windows key codes,
 * then real key events sent to a form's window and read back from a recording sink. sendEvent
 * delivers before it returns, so the records can be checked at once, without an event loop.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>

#include "platform/qt/form_window.h"
#include "platform/qt/shell.h"
#include "platform/qt/virtual_keys.h"
#include "recording_sink.h"

namespace tandrel {
namespace {

TEST(VirtualKeyTest, QtKeysMapToWindowsCodes) {
    struct Case {
        int qtKey;
        // Tells apart keys that Qt gives the same code: 0 on the main row is '0', on the keypad
        // 0x60, and minus is 0xBD or 0x6D.
        bool keypad;
        // Zero means the key has no Windows code here.
        int vk;
    };
    // Qt names a shifted key by its character, so the exclamation mark must lead back to the '1'
    // key and the closing bracket to '0'.
    const Case cases[] = {
        {Qt::Key_A, false, 'A'},      {Qt::Key_Z, false, 'Z'},          {Qt::Key_0, false, '0'},
        {Qt::Key_9, false, '9'},      {Qt::Key_0, true, 0x60},          {Qt::Key_9, true, 0x69},
        {Qt::Key_Escape, false, 27},  {Qt::Key_Return, false, 13},      {Qt::Key_Enter, true, 13},
        {Qt::Key_F1, false, 112},     {Qt::Key_F12, false, 123},        {Qt::Key_Left, false, 37},
        {Qt::Key_Up, false, 38},      {Qt::Key_Right, false, 39},       {Qt::Key_Down, false, 40},
        {Qt::Key_Alt, false, 18},     {Qt::Key_Shift, false, 16},       {Qt::Key_Control, false, 17},
        {Qt::Key_Space, false, 32},   {Qt::Key_Backspace, false, 8},    {Qt::Key_Delete, false, 46},
        {Qt::Key_Exclam, false, '1'}, {Qt::Key_ParenRight, false, '0'}, {Qt::Key_Minus, false, 0xBD},
        {Qt::Key_Minus, true, 0x6D},  {Qt::Key_Plus, true, 0x6B},       {Qt::Key_Question, false, 0xBF},
        {Qt::Key_Home, true, 0x24},   {Qt::Key_VolumeUp, false, 0},     {Qt::Key_unknown, false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VirtualKeyOf(c.qtKey, c.keypad), c.vk) << std::hex << c.qtKey << (c.keypad ? " keypad" : "");
    }
}

TEST(FormKeyTest, KeysOnAFormWindowReachTheSinkWithTheirModifiers) {
    ItemModel model;
    Form& form = model.AddForm("table");
    form.Place(0, 0, 1500, 1500);
    RecordingSink sink;
    Shell shell(model, sink);
    FormWindow* window = shell.WindowOf("table");
    ASSERT_NE(window, nullptr);

    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::AltModifier);
    QCoreApplication::sendEvent(window, &release);
    // This key maps to 0 and must leave no record, which is why three events give two entries
    // below.
    QKeyEvent unmapped(QEvent::KeyPress, Qt::Key_VolumeUp, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &unmapped);

    // Stops here on a wrong count, since the lines below index both entries.
    ASSERT_EQ(sink.keys.size(), 2u);
    EXPECT_EQ(sink.keys[0].form, &form);
    EXPECT_EQ(sink.keys[0].item, nullptr) << "the form's own surface";
    EXPECT_EQ(sink.keys[0].key, 112);
    EXPECT_TRUE(sink.keys[0].down);
    EXPECT_TRUE(sink.keys[0].shift);
    EXPECT_TRUE(sink.keys[0].control);
    EXPECT_FALSE(sink.keys[0].alt);
    EXPECT_EQ(sink.keys[1].key, 27);
    EXPECT_FALSE(sink.keys[1].down);
    EXPECT_TRUE(sink.keys[1].alt);
    // Shift was held only in the first event, so modifiers must come from each event itself and
    // not linger.
    EXPECT_FALSE(sink.keys[1].shift);
}

}  // namespace
}  // namespace tandrel
