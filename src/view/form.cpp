/*
 * Holds a window's items and changes them for the game logic, counting changes so that the
 * renderer learns of them. A mutator writes the item first and raises the shared revision last,
 * because the count can set off the model's change notice inside the call. DrawOrder and HitTest
 * read the same z values, so what the mouse reaches agrees with what is seen on top.
 */
#include "view/form.h"

#include <algorithm>
#include <cassert>

#include "view/picture_catalogue.h"

namespace tandrel {

// Only references to the catalogue and the counter are kept, so both must outlive the form.
Form::Form(std::string name, const PictureCatalogue& pictures, RevisionCounter& revision)
    : name_(std::move(name)), pictures_(pictures), revision_(revision) {}

Item& Form::Add(const std::string& name, ItemKind kind, int index) {
    assert(Find(name, index) == nullptr);
    // A deque that grows at its end leaves references to earlier elements valid, which a vector
    // would not.
    Item& item = items_.emplace_back();
    item.name = name;
    item.index = index;
    item.kind = kind;
    // New and raised items count up from 1 while SendToBack counts down from -1, so the two never
    // hand out the same z.
    item.z = ++nextZ_;
    ++revision_;
    return item;
}

Item* Form::Find(const std::string& name, int index) {
    auto found = std::find_if(items_.begin(), items_.end(),
                              [&](const Item& item) { return item.index == index && item.name == name; });
    return found == items_.end() ? nullptr : &*found;
}

const Item* Form::Find(const std::string& name, int index) const { return const_cast<Form*>(this)->Find(name, index); }

std::vector<const Item*> Form::DrawOrder() const {
    std::vector<const Item*> order;
    for (const Item& item : items_) {
        if (item.visible) order.push_back(&item);
    }
    // The sort must be stable: std::sort could swap items of equal z, and the drawing would
    // disagree with HitTest.
    std::stable_sort(order.begin(), order.end(), [](const Item* a, const Item* b) { return a->z < b->z; });
    return order;
}

const Item* Form::HitTest(double x, double y) const {
    const Item* best = nullptr;
    for (const Item& item : items_) {
        if (!item.visible || !item.enabled) continue;
        // The left and top edges belong to the item, the right and bottom ones do not: with left
        // 10 and width 20, x = 10 hits and x = 30 misses.
        if (x < item.left || y < item.top || x >= item.left + item.width || y >= item.top + item.height) continue;
        // Among equal z the later item is drawn on top, so it wins here too.
        if (best == nullptr || item.z >= best->z) best = &item;
    }
    return best;
}

void Form::SetPicture(Item& item, int pictureId) {
    item.pictureId = pictureId;
    if (!item.stretch) {
        // An id the catalogue lacks still becomes the item's picture, but the old size stays;
        // SetPictureFromResource uses this to find out whether an id is known.
        if (auto size = pictures_.SizeOf(pictureId)) {
            item.width = size->width;
            item.height = size->height;
        }
    }
    ++revision_;
}

void Form::SetStretch(Item& item, bool stretch) {
    item.stretch = stretch;
    if (!stretch) {
        // Setting the same picture again restores the natural size and already counts the change,
        // hence the return.
        SetPicture(item, item.pictureId);
        return;
    }
    ++revision_;
}

void Form::Move(Item& item, double left, double top) {
    item.left = left;
    item.top = top;
    ++revision_;
}

void Form::Move(Item& item, double left, double top, double width, double height) {
    item.left = left;
    item.top = top;
    item.width = width;
    item.height = height;
    ++revision_;
}

void Form::SetVisible(Item& item, bool visible) {
    item.visible = visible;
    ++revision_;
}

void Form::SetEnabled(Item& item, bool enabled) {
    item.enabled = enabled;
    ++revision_;
}

void Form::SetCaption(Item& item, const std::u16string& caption) {
    item.caption = caption;
    ++revision_;
}

void Form::BringToFront(Item& item) {
    item.z = ++nextZ_;
    ++revision_;
}

void Form::SendToBack(Item& item) {
    item.z = --lowestZ_;
    ++revision_;
}

void Form::AddEntry(Item& list, const std::u16string& entry) {
    list.entries.push_back(entry);
    ++revision_;
}

void Form::RemoveEntry(Item& list, int entryIndex) {
    assert(entryIndex >= 0 && entryIndex < static_cast<int>(list.entries.size()));
    list.entries.erase(list.entries.begin() + entryIndex);
    // With entry 2 selected, removing 2 clears the selection, removing 0 turns it into 1, and
    // removing 4 leaves it alone.
    if (list.selected == entryIndex) {
        list.selected = -1;
    } else if (list.selected > entryIndex) {
        --list.selected;
    }
    // Fits the top entry to the shorter list and counts the change for the whole removal.
    SetTopIndex(list, list.topIndex);
}

void Form::ClearEntries(Item& list) {
    list.entries.clear();
    list.selected = -1;
    list.topIndex = 0;
    ++revision_;
}

void Form::SetSelected(Item& list, int entryIndex) {
    assert(entryIndex >= -1 && entryIndex < static_cast<int>(list.entries.size()));
    list.selected = entryIndex;
    ++revision_;
}

void Form::SetTopIndex(Item& list, int entryIndex) {
    // The inner max keeps the upper bound at 0 for an empty list, since std::clamp needs bounds in
    // order. With 5 entries, 9 becomes 4.
    list.topIndex = std::clamp(entryIndex, 0, std::max(0, static_cast<int>(list.entries.size()) - 1));
    ++revision_;
}

void Form::SetText(Item& box, const std::u16string& text) {
    box.caption = text;
    box.caret = std::min(box.caret, static_cast<int>(text.size()));
    box.selectionStart = box.caret;
    box.selectionLength = 0;
    ++revision_;
}

void Form::SetSelection(Item& box, int start, int length) {
    const int size = static_cast<int>(box.caption.size());
    box.selectionStart = std::clamp(start, 0, size);
    // The start is clamped first because the room for the length depends on it: in a text of 10,
    // start 8 with length 5 leaves length 2.
    box.selectionLength = std::clamp(length, 0, size - box.selectionStart);
    ++revision_;
}

void Form::SetCaret(Item& box, int caret) {
    box.caret = std::clamp(caret, 0, static_cast<int>(box.caption.size()));
    ++revision_;
}

void Form::Show() {
    visible = true;
    ++revision_;
}

void Form::Hide() {
    visible = false;
    ++revision_;
}

void Form::Place(int leftTwips, int topTwips, int widthTwips, int heightTwips) {
    left = leftTwips;
    top = topTwips;
    width = widthTwips;
    height = heightTwips;
    ++revision_;
}

void Form::PlaceSurface(int leftPixels, int topPixels, int widthPixels, int heightPixels) {
    surfaceLeft = leftPixels;
    surfaceTop = topPixels;
    surfaceWidth = widthPixels;
    surfaceHeight = heightPixels;
    ++revision_;
}

bool Form::HasOwnSurface() const { return surfaceWidth > 0 && surfaceHeight > 0; }

// Integer division drops the remainder: 1000 twips are 66 pixels.
int Form::SurfacePixelWidth() const { return HasOwnSurface() ? surfaceWidth : width / kTwipsPerPixel; }

int Form::SurfacePixelHeight() const { return HasOwnSurface() ? surfaceHeight : height / kTwipsPerPixel; }

}  // namespace tandrel
