/*
 * Puts Qt line edits and list widgets over the form's items marked as native controls and keeps
 * both sides in step. Sync carries the model into the widgets, with syncing_ raised so that the
 * signals this sets off do not come back as the player's doing. Outside a sync, those signals
 * write text, caret and selection into the form, while keys and double clicks go to the sink.
 */
#include "platform/qt/native_controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

#include "platform/qt/item_painter.h"
#include "platform/qt/virtual_keys.h"

namespace tandrel {
namespace {

// An item at (10, 20) on a surface that starts at (100, 50) is placed at (110, 70).
QRect PlaceOf(const Item& item, const QRect& surface) { return PixelRectOf(item).translated(surface.topLeft()); }

// Apply relies on this to notice a new font: a field not compared here could change without the
// widget being restyled.
bool SameFont(const ItemFont& a, const ItemFont& b) {
    return a.family == b.family && a.points == b.points && a.bold == b.bold && a.italic == b.italic &&
           a.underline == b.underline;
}

// A key without a virtual key code (0) is not reported at all.
void SendKey(ItemEventSink& sink, const Form& form, const Item& item, const QKeyEvent& event, bool typed = false) {
    const int key = VirtualKeyOf(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
    if (key == 0) return;
    KeyEvent sent;
    sent.form = &form;
    sent.item = &item;
    sent.key = key;
    sent.typed = typed;
    sent.shift = event.modifiers().testFlag(Qt::ShiftModifier);
    sent.control = event.modifiers().testFlag(Qt::ControlModifier);
    sent.alt = event.modifiers().testFlag(Qt::AltModifier);
    sink.OnKey(sent);
}

// Enter and Backspace are characters of their own (13 and 8) even where an event comes without its text.
bool TypesACharacter(const QKeyEvent& event) {
    const int key = event.key();
    return !event.text().isEmpty() || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Backspace;
}

}  // namespace

// The applied flag makes the first call style the widget even when the item's look equals the
// default values held here.
void AppliedLook::Apply(QWidget& widget, const Item& item) {
    if (applied && SameFont(font, item.font) && foreColor == item.foreColor && backColor == item.backColor) return;
    widget.setFont(QtFontOf(item.font));
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Text, QtColorOf(item.foreColor));
    palette.setColor(QPalette::Base, QtColorOf(item.backColor));
    widget.setPalette(palette);
    font = item.font;
    foreColor = item.foreColor;
    backColor = item.backColor;
    applied = true;
}

NativeTextBox::NativeTextBox(Form& form, Item& item, ItemEventSink& sink, QWidget* parent)
    : QLineEdit(parent), form_(form), item_(item), sink_(sink) {
    setFrame(false);
    setObjectName(QString::fromStdString(item.name));
    connect(this, &QLineEdit::textChanged, this, [this] { TakeText(); });
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { TakeCaret(); });
    connect(this, &QLineEdit::selectionChanged, this, [this] { TakeCaret(); });
}

void NativeTextBox::TakeText() {
    if (syncing_) return;
    // Text and caret are both in the model before the sink hears of the change, so its handler
    // reads the two in step.
    form_.SetText(item_, text().toStdU16String());
    TakeCaret();
    sink_.OnTextChanged(TextChangeEvent{&form_, &item_});
}

void NativeTextBox::TakeCaret() {
    if (syncing_) return;
    // Without a selection Qt gives -1 as its start, so the caret stands in as an empty one: caret
    // 4 gives start 4, length 0. With "cd" selected in "abcdef" it is start 2, length 2.
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int length = hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
    if (item_.caret != cursorPosition()) form_.SetCaret(item_, cursorPosition());
    if (item_.selectionStart != start || item_.selectionLength != length) form_.SetSelection(item_, start, length);
}

void NativeTextBox::keyPressEvent(QKeyEvent* event) {
    // A key with Alt held is one of the table's keys (Alt with C opens the history), never a letter; AltGr, which
    // types letters on some keyboards, comes as Control with Alt and is typed.
    const Qt::KeyboardModifiers held = event->modifiers();
    const bool boxTakesIt = !held.testFlag(Qt::AltModifier) || held.testFlag(Qt::ControlModifier);
    // The core sees the key before the box acts on it: a Backspace is judged by the caret it was pressed at.
    SendKey(sink_, form_, item_, *event, boxTakesIt && TypesACharacter(*event));
    if (boxTakesIt) QLineEdit::keyPressEvent(event);
    // The core had the key as the box's, table keys included: the window must not hand it on a second time.
    event->accept();
}

void NativeTextBox::Sync(const QRect& surface) {
    syncing_ = true;
    setGeometry(PlaceOf(item_, surface));
    setVisible(item_.visible);
    setEnabled(item_.enabled);
    if (item_.maxLength > 0) setMaxLength(item_.maxLength);
    look_.Apply(*this, item_);
    const QString wanted = QString::fromStdU16String(item_.caption);
    // Setting the text moves the cursor to the end and drops the selection, so it is done only on
    // a real difference, and the model's caret is put back afterwards.
    if (text() != wanted) {
        setText(wanted);
        setCursorPosition(item_.caret);
    }
    syncing_ = false;
    if (form_.FocusRequests() != focusAnswered_ && form_.FocusItem() == &item_ && isVisible()) setFocus();
    // The count is taken over even when the request was for another item, so an old request cannot
    // pull the focus here later.
    focusAnswered_ = form_.FocusRequests();
}

NativeListBox::NativeListBox(Form& form, Item& item, ItemEventSink& sink, QWidget* parent)
    : QListWidget(parent), form_(form), item_(item), sink_(sink) {
    setObjectName(QString::fromStdString(item.name));
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1, no current row, passes through to the model; the cast keeps it from comparing as
        // a huge unsigned number.
        if (syncing_ || row >= static_cast<int>(item_.entries.size())) return;
        form_.SetSelected(item_, row);
    });
}

void NativeListBox::keyPressEvent(QKeyEvent* event) {
    SendKey(sink_, form_, item_, *event);
    QListWidget::keyPressEvent(event);
}

void NativeListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton) return;
    // Below the last entry the row is -1, and the double click is still sent.
    const int row = indexAt(event->position().toPoint()).row();
    ItemEvent sent;
    sent.form = &form_;
    sent.item = &item_;
    sent.action = MouseAction::DoubleClick;
    sent.button = 1;
    sent.x = event->position().x() + x();
    sent.y = event->position().y() + y();
    sent.entry = row;
    sink_.OnItemEvent(sent);
}

void NativeListBox::Sync(const QRect& surface) {
    syncing_ = true;
    setGeometry(PlaceOf(item_, surface));
    setVisible(item_.visible);
    setEnabled(item_.enabled);
    setToolTip(QString::fromStdU16String(item_.tooltip));
    look_.Apply(*this, item_);
    // Compared with the model's own strings, since the widget holds them altered by SingleLineOf.
    // Clearing also loses the current row and the scroll position, so the steps below restore the
    // row and shownTop_ = -1 forces a new scroll.
    if (shown_ != item_.entries) {
        clear();
        for (const std::u16string& entry : item_.entries) addItem(SingleLineOf(entry));
        shown_ = item_.entries;
        shownTop_ = -1;
    }
    if (currentRow() != item_.selected) setCurrentRow(item_.selected);
    // Scrolls only when the model's top entry changes, which leaves the player's own scrolling
    // alone. It follows the selection because making a row current can scroll too. An index past
    // the end, such as 7 among 5 entries, is left for a later sync.
    if (shownTop_ != item_.topIndex && item_.topIndex >= 0 && item_.topIndex < count()) {
        scrollToItem(QListWidget::item(item_.topIndex), QAbstractItemView::PositionAtTop);
        shownTop_ = item_.topIndex;
    }
    syncing_ = false;
}

NativeControls::NativeControls(Form& form, ItemEventSink& sink, QWidget& surface) {
    for (const Item& item : form.Items()) {
        if (!item.nativeControl) continue;
        // The controls keep a reference to this item, so it must stay at its address as long as
        // they live.
        Item& held = *form.Find(item.name, item.index);
        // The surface widget owns the controls as their parent; the vectors only point to them.
        if (item.kind == ItemKind::TextBox) boxes_.push_back(new NativeTextBox(form, held, sink, &surface));
        if (item.kind == ItemKind::List) lists_.push_back(new NativeListBox(form, held, sink, &surface));
    }
}

bool NativeControls::FocusTextBox() {
    for (NativeTextBox* box : boxes_) {
        // The first visible box in the form's item order gets the focus.
        if (box->isVisible()) {
            box->setFocus(Qt::ActiveWindowFocusReason);
            return true;
        }
    }
    return false;
}

void NativeControls::Sync(const QRect& surface) {
    for (NativeTextBox* box : boxes_) box->Sync(surface);
    for (NativeListBox* list : lists_) list->Sync(surface);
}

}  // namespace tandrel
