// The retained model of every window the client shows. The core changes it; the shell reads it and draws, told by
// the model's change notice when to draw again.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "view/form.h"
#include "view/picture_catalogue.h"
#include "view/revision_counter.h"

namespace tandrel {

// Scroll: the player scrolled a list the shell draws (its wheel or its scroll bar).
enum class MouseAction { Down, Up, Click, DoubleClick, Move, Leave, Scroll };

// A mouse event on one item, in pixels of the item's form surface. The form and the item are named by their handles,
// their places in the model, which stay the same for the model's life; an event on no item reaches the form itself
// and has no item.
struct ItemEvent {
    const Form* form = nullptr;
    const Item* item = nullptr;
    MouseAction action = MouseAction::Click;
    int button = 1;  // 1 left, 2 right, 4 middle; for Move the buttons held (0 for none), for Leave 0
    double x = 0;
    double y = 0;
    // For a press (Down, DoubleClick) on a list box: the entry drawn under the mouse, -1 where none is. Only the
    // shell knows the line height of the list's font, so it finds the entry and the core selects it. For Scroll: the
    // entry the player scrolled to the top.
    int entry = -1;
};

struct KeyEvent {
    const Form* form = nullptr;
    // The control that had the keyboard focus (the chat box, a list); none for the form's own surface.
    const Item* item = nullptr;
    int key = 0;  // Windows virtual-key code
    bool down = true;
    // The key types a character into the text box that has it (a letter, a digit, Enter, Backspace): what the box's
    // key-press handler sees. A function key, an arrow, a lone Alt or Shift, or a key with Alt held types none.
    bool typed = false;
    bool shift = false;
    bool control = false;
    bool alt = false;
};

// The text of a text box changed by typing; the model already holds the new text.
struct TextChangeEvent {
    const Form* form = nullptr;
    const Item* item = nullptr;
};

// What the shell calls when the player acts on a form.
class ItemEventSink {
public:
    virtual ~ItemEventSink() = default;
    virtual void OnItemEvent(const ItemEvent& event) = 0;
    virtual void OnKey(const KeyEvent& event) = 0;
    virtual void OnTextChanged(const TextChangeEvent& event) = 0;
    // The player asked the window system to close the form's window; the window stays until the core decides.
    virtual void OnFormClose(Form& form) { (void)form; }
    // The form's window was minimised or restored, by the player, the window system or the program itself.
    virtual void OnWindowState(const Form& form, bool minimized) {
        (void)form;
        (void)minimized;
    }
};

class ItemModel {
public:
    ItemModel() = default;
    ItemModel(const ItemModel&) = delete;
    ItemModel& operator=(const ItemModel&) = delete;

    PictureCatalogue& Pictures() { return pictures_; }
    const PictureCatalogue& Pictures() const { return pictures_; }

    Form& AddForm(const std::string& name);
    Form* FindForm(const std::string& name);
    const Form* FindForm(const std::string& name) const;
    const std::deque<Form>& Forms() const { return forms_; }

    // Grows with every change of any form or item.
    std::uint64_t Revision() const { return revision_.Value(); }

    // The change notice, for a reader that draws the model and should not poll its revision. `notice` is called at
    // the first change after it was set or after the last ChangesSeen(), and not again before the next
    // ChangesSeen(), so a burst of changes costs one call. It runs inside the change, in the middle of the core's
    // work, so it only schedules the reading. One notice at a time; an empty one ends the notices.
    void SetChangeNotice(std::function<void()> notice) { revision_.SetNotice(std::move(notice)); }
    // The reader is about to bring itself up to the model as it is now: the next change brings a notice again.
    void ChangesSeen() { revision_.Acknowledge(); }

private:
    PictureCatalogue pictures_;
    std::deque<Form> forms_;
    RevisionCounter revision_;
};

}  // namespace tandrel
