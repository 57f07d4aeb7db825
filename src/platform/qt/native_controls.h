// The window system's own controls for the items a player types into or picks from (Item::nativeControl): a
// one-line text box, so that the desktop's input method and the clipboard work in it, and list boxes that scroll,
// select and take double clicks as the desktop's lists do. They are children of the form's surface, kept in step
// with the model; what the player does in them goes into the model and on to the core: the text box's keys
// (before the box acts on them) and its change, a list's selection, double click and keys.
#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QRect>
#include <cstdint>
#include <vector>

#include "view/item_model.h"

namespace tandrel {

// The look last given to a native control: a sync that finds it unchanged leaves the widget alone, since the
// table changes its model many times a second while cards are dealt.
struct AppliedLook {
    ItemFont font;
    std::uint32_t foreColor = 0;
    std::uint32_t backColor = 0;
    bool applied = false;

    // Styles the widget when the item's look differs from the last one applied.
    void Apply(QWidget& widget, const Item& item);
};

class NativeTextBox : public QLineEdit {
public:
    NativeTextBox(Form& form, Item& item, ItemEventSink& sink, QWidget* parent);
    void Sync(const QRect& surface);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void TakeText();
    void TakeCaret();

    Form& form_;
    Item& item_;
    ItemEventSink& sink_;
    // True while the model's text is written into the box, so that writing it back is not taken for typing.
    bool syncing_ = false;
    std::uint64_t focusAnswered_ = 0;
    AppliedLook look_;
};

class NativeListBox : public QListWidget {
public:
    NativeListBox(Form& form, Item& item, ItemEventSink& sink, QWidget* parent);
    void Sync(const QRect& surface);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Form& form_;
    Item& item_;
    ItemEventSink& sink_;
    std::vector<std::u16string> shown_;
    int shownTop_ = -1;
    bool syncing_ = false;
    AppliedLook look_;
};

// Every native control of one form.
class NativeControls {
public:
    NativeControls(Form& form, ItemEventSink& sink, QWidget& surface);
    // `surface` is where the form's surface lies in the widget.
    void Sync(const QRect& surface);
    // The window came to the front: the player's keys go to its text box, as typing is what a player does there.
    // Whether a text box showed to take them.
    bool FocusTextBox();

private:
    std::vector<NativeTextBox*> boxes_;
    std::vector<NativeListBox*> lists_;
};

}  // namespace tandrel
