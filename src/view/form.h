// A window of the client: its place in twips, its look, and the items drawn on its surface. Items are never
// removed, so references to them stay valid for the life of the form.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "view/item.h"
#include "view/revision_counter.h"

namespace tandrel {

inline constexpr int kTwipsPerPixel = 15;

class PictureCatalogue;

class Form {
public:
    Form(std::string name, const PictureCatalogue& pictures, RevisionCounter& revision);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& Name() const { return name_; }

    // Adds an item on top of every item so far. A name with the same index twice is a programming error.
    Item& Add(const std::string& name, ItemKind kind, int index = -1);
    Item* Find(const std::string& name, int index = -1);
    const Item* Find(const std::string& name, int index = -1) const;
    const std::deque<Item>& Items() const { return items_; }

    // The visible items in the order they are drawn: ascending z, and in order of addition where z is equal.
    std::vector<const Item*> DrawOrder() const;
    // The item that a mouse at (x, y) reaches: the topmost visible, enabled item containing the point, topmost
    // meaning drawn last.
    const Item* HitTest(double x, double y) const;

    // Item mutators that keep the renderer informed. Picture items without stretch take their picture's size.
    void SetPicture(Item& item, int pictureId);
    // Turning stretch off gives the item its picture's natural size again; turning it on keeps the size.
    void SetStretch(Item& item, bool stretch);
    void Move(Item& item, double left, double top);
    void Move(Item& item, double left, double top, double width, double height);
    void SetVisible(Item& item, bool visible);
    void SetEnabled(Item& item, bool enabled);
    void SetCaption(Item& item, const std::u16string& caption);
    void BringToFront(Item& item);
    void SendToBack(Item& item);

    // List boxes. The selection follows its entry when an entry above it is removed.
    void AddEntry(Item& list, const std::u16string& entry);
    void RemoveEntry(Item& list, int entryIndex);
    void ClearEntries(Item& list);
    void SetSelected(Item& list, int entryIndex);  // -1: nothing selected
    // The entry shown at the top, kept among the entries. A list drawn by the shell never scrolls so far that room
    // is left empty below its last entry, so the last entry at the top shows the last page.
    void SetTopIndex(Item& list, int entryIndex);

    // Text boxes: the text is the caption; the caret and the selection stay within it. A new text drops the
    // selection.
    void SetText(Item& box, const std::u16string& text);
    void SetCaret(Item& box, int caret);
    void SetSelection(Item& box, int start, int length);

    // Gives the item the keyboard focus; the shell answers every request, however close together.
    void SetFocus(const Item& item) {
        focusItem_ = &item;
        ++focusRequests_;
        Touch();
    }
    const Item* FocusItem() const { return focusItem_; }
    std::uint64_t FocusRequests() const { return focusRequests_; }

    // For changes to any other property of an item: marks the model as changed.
    void Touch() { ++revision_; }

    // Asks for the player's attention (the window system flashes the window's task-bar entry until the player comes
    // to it); the shell does so only while another window is active. Every request counts, however close together.
    void RequestAttention() {
        ++attentionRequests_;
        Touch();
    }
    std::uint64_t AttentionRequests() const { return attentionRequests_; }

    // Brings the window up from the task bar and in front of the other windows. Where the window system refuses to
    // hand it the focus, the shell asks for the player's attention instead.
    void BringUp() {
        minimized = false;
        ++raiseRequests_;
        Touch();
    }
    std::uint64_t RaiseRequests() const { return raiseRequests_; }

    // Window properties, in twips where they are places.
    std::u16string caption;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = false;
    bool minimized = false;
    bool topmost = false;
    int opacity = 255;  // 0..255
    // Drawn at its natural size at the surface's top left, under every item.
    int backgroundPictureId = 0;
    // The window is cut to the outline of its background picture: every pixel of the colour of the picture's
    // top-left pixel is left out.
    bool shapedToBackground = false;
    std::uint32_t backColor = 0x000000;
    bool borderless = true;
    // The name of the form whose window owns this one: a tool window that stays above its owner and has no task-bar
    // entry of its own. Empty for a window of its own.
    std::string owner;
    // The controls that the drag strip and the close button stand for, where the shell draws a frame round a surface
    // that leaves the window's edges bare: a left press on the strip reaches the core as a press on `frameDragStrip`
    // before the window is dragged, a click on the close button as a click on `frameCloseButton`. Without its
    // control, either tells the core nothing.
    const Item* frameDragStrip = nullptr;
    const Item* frameCloseButton = nullptr;

    // The surface the items lie on, in pixels from the window's top left; around it the window shows its back
    // colour. A zero width or height means the surface is the whole window.
    int surfaceLeft = 0;
    int surfaceTop = 0;
    int surfaceWidth = 0;
    int surfaceHeight = 0;

    void Show();
    void Hide();
    void Place(int leftTwips, int topTwips, int widthTwips, int heightTwips);
    void PlaceSurface(int leftPixels, int topPixels, int widthPixels, int heightPixels);
    bool HasOwnSurface() const;
    // The surface's size in pixels, whether set or the whole window's.
    int SurfacePixelWidth() const;
    int SurfacePixelHeight() const;
    // The surface's top left on the screen, in twips: the window's place plus the surface's offset inside it.
    double SurfaceLeftTwips() const { return left + surfaceLeft * kTwipsPerPixel; }
    double SurfaceTopTwips() const { return top + surfaceTop * kTwipsPerPixel; }

private:
    std::string name_;
    const PictureCatalogue& pictures_;
    // The model's, shared by all its forms: counting a change here also gives the model's change notice.
    RevisionCounter& revision_;
    std::deque<Item> items_;
    int nextZ_ = 0;
    int lowestZ_ = 0;
    std::uint64_t attentionRequests_ = 0;
    std::uint64_t raiseRequests_ = 0;
    const Item* focusItem_ = nullptr;
    std::uint64_t focusRequests_ = 0;
};

}  // namespace tandrel
