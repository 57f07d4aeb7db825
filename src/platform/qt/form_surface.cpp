/*
 * Paints one form and turns Qt's mouse events into item events in surface coordinates. A press is
 * offered to the frame first, then to a list's scroll bar, and only then to the item under the
 * mouse; the release and the moves go by the state that press left behind. The wheel and the
 * scroll bar do not change a list here: they send the entry wanted at its top to the sink. Item
 * pointers are kept from one event to the next, so the items must stay where they are in memory
 * meanwhile.
 */
#include "platform/qt/form_surface.h"

#include <QEnterEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "platform/qt/item_painter.h"
#include "platform/qt/surface_order.h"
#include "platform/qt/window_frame.h"

namespace tandrel {
namespace {

constexpr char16_t kMinimiseTip[] = u"最小化";
constexpr char16_t kCloseTip[] = u"关闭";
// One notch of the wheel (120) scrolls a list three lines, as the desktop does by default.
constexpr int kWheelPerLine = 40;

// Buttons other than these three, such as the side buttons, give 0, on which Press sends nothing.
int ButtonCode(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

// The codes are bits, so that buttons held together add up: left and middle give 1 + 4 = 5.
int HeldButtons(Qt::MouseButtons buttons) {
    return (buttons.testFlag(Qt::LeftButton) ? 1 : 0) | (buttons.testFlag(Qt::RightButton) ? 2 : 0) |
           (buttons.testFlag(Qt::MiddleButton) ? 4 : 0);
}

}  // namespace

FormSurface::FormSurface(Form& form, PictureSource& pictures, ItemEventSink& sink, QWidget* parent)
    : QWidget(parent), form_(form), pictures_(pictures), sink_(sink), native_(form, sink, *this) {
    // Without tracking, Qt sends moves only while a button is down, and hovering would change
    // neither the cursor nor the frame's looks.
    setMouseTracking(true);
    // Qt then does not fill the background before a paint, so the painting must cover the whole
    // widget. SetOpacity takes this back below 255.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FormSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (opacity_ >= 255) {
        PaintForm(painter, form_, pictures_, rect(), frame_.Looks());
        return;
    }
    // Drawn whole first and laid over as one picture, so that an item does not show through the picture under it.
    const qreal density = devicePixelRatioF();
    // The picture is made in device pixels to stay sharp on a scaled screen: 400 x 300 at a ratio
    // of 1.5 gives 600 x 450. With the ratio set on it, the form is still painted in the widget's
    // own coordinates.
    QImage whole((QSizeF(size()) * density).toSize(), QImage::Format_ARGB32_Premultiplied);
    whole.setDevicePixelRatio(density);
    // A new QImage holds undefined pixels, which would show wherever the form paints nothing.
    whole.fill(Qt::transparent);
    QPainter wholePainter(&whole);
    PaintForm(wholePainter, form_, pictures_, rect(), frame_.Looks());
    wholePainter.end();
    painter.setOpacity(opacity_ / 255.0);
    painter.drawImage(QPoint(0, 0), whole);
}

void FormSurface::SetOpacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, 255);
    // What lies beneath must be drawn first where the surface lets it show.
    setAttribute(Qt::WA_OpaquePaintEvent, opacity_ >= 255);
    update();
}

void FormSurface::SyncNativeControls() { native_.Sync(SurfaceRectOf(form_, rect())); }

// With the surface's corner at (8, 30), the window point (20, 50) becomes (12, 20). A point on the
// frame above or to the left comes out negative, which ItemAt turns away.
QPointF FormSurface::OnSurface(QPointF windowPoint) const {
    return windowPoint - QPointF(SurfaceRectOf(form_, rect()).topLeft());
}

const Item* FormSurface::ItemAt(QPointF surfacePoint) const {
    const QRect surface = SurfaceRectOf(form_, rect());
    if (surfacePoint.x() < 0 || surfacePoint.y() < 0 || surfacePoint.x() >= surface.width() ||
        surfacePoint.y() >= surface.height()) {
        return nullptr;
    }
    return TopmostItemAt(form_, surfacePoint.x(), surfacePoint.y());
}

void FormSurface::Send(const Item* item, MouseAction action, int button, QPointF position, int entry) {
    ItemEvent event;
    event.form = &form_;
    event.item = item;
    event.action = action;
    event.button = button;
    event.x = position.x();
    event.y = position.y();
    event.entry = entry;
    sink_.OnItemEvent(event);
}

void FormSurface::SendFrameControl(const Item* control, MouseAction action, int button, QPointF position) {
    if (control != nullptr) Send(control, action, button, position);
}

void FormSurface::Press(QMouseEvent& event, MouseAction action, bool clickOnRelease) {
    int button = ButtonCode(event.button());
    if (button == 0) return;
    QPointF position = OnSurface(event.position());
    const Item* item = ItemAt(position);
    const bool onList = item != nullptr && item->kind == ItemKind::List;
    // Taken before the press is recorded, so the press on the bar sends no Down and starts no
    // gesture that would end in a Click.
    if (onList && button == 1 && PressScrollBar(*item, position)) return;
    // A flag of its own is needed because a null pressed_ is a valid target, the form itself.
    pressing_ = true;
    pressed_ = item;
    clickOnRelease_ = clickOnRelease;
    Send(pressed_, action, button, position, onList ? ListEntryAt(*pressed_, position) : -1);
}

void FormSurface::mousePressEvent(QMouseEvent* event) {
    if (!PressFrame(*event, true)) Press(*event, MouseAction::Down, true);
}

// Qt sends this event in place of the second press, so the core gets DoubleClick where it would
// have had another Down.
void FormSurface::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!PressFrame(*event, false)) Press(*event, MouseAction::DoubleClick, false);
}

void FormSurface::mouseReleaseEvent(QMouseEvent* event) {
    // The thumb's release ends only the scrolling; the core was told of no press, so it gets no
    // Up.
    if (thumbHeld_ != nullptr && event->button() == Qt::LeftButton) {
        thumbHeld_ = nullptr;
        return;
    }
    if (ReleaseFrame(*event)) return;
    int button = ButtonCode(event->button());
    if (!pressing_ || button == 0) return;
    pressing_ = false;
    QPointF position = OnSurface(event->position());
    const Item* target = pressed_;
    Send(target, MouseAction::Up, button, position);
    // A click needs the release over the item that was pressed. Two nulls match as well and make a
    // click on the form.
    if (clickOnRelease_ && ItemAt(position) == target) {
        Send(target, MouseAction::Click, button, position);
    }
}

void FormSurface::mouseMoveEvent(QMouseEvent* event) {
    // Set only while the widget moves the window itself; hovering and item events rest until the
    // release clears it.
    if (dragGrip_) {
        window()->move(event->globalPosition().toPoint() - *dragGrip_);
        return;
    }
    QPointF position = OnSurface(event->position());
    if (thumbHeld_ != nullptr) {
        // The grip is taken off to get the thumb's top edge: held 5 pixels below its top, with the
        // mouse at 60, the thumb is asked to stand at 55.
        ScrollList(*thumbHeld_, ListTopForThumb(ListRowsOf(*thumbHeld_), position.y() - thumbGrip_));
        return;
    }
    const FramePart part = FrameAt(event->position());
    MoveOnFrame(part);
    const Item* item = ItemAt(position);
    HoverOver(item, position);
    ShowCursorOver(part, item);
    // As in the window system, the item a button went down on keeps the mouse until the button comes up: a fast
    // drag of the bet knob that leaves the knob still moves it.
    Send(pressing_ ? pressed_ : item, MouseAction::Move, HeldButtons(event->buttons()), position);
}

void FormSurface::wheelEvent(QWheelEvent* event) {
    const Item* item = ItemAt(OnSurface(event->position()));
    if (item == nullptr || item->kind != ItemKind::List || item->nativeControl) {
        event->ignore();
        return;
    }
    const ListRows rows = ListRowsOf(*item);
    if (rows.bar.isEmpty()) return;
    // Fine wheels and touchpads send less than a line at a time, so the remainder is carried over:
    // turns of 30 and 30 scroll nothing, then one line, and leave 20.
    wheelRest_ += event->angleDelta().y();
    const int lines = wheelRest_ / kWheelPerLine;
    wheelRest_ %= kWheelPerLine;
    // A positive turn is away from the player and moves towards the start: from entry 10, one
    // notch of 120 asks for entry 7.
    ScrollList(*item, std::clamp(rows.first - lines, 0, rows.count - rows.shown));
}

bool FormSurface::PressScrollBar(const Item& list, QPointF surfacePoint) {
    const ListRows rows = ListRowsOf(list);
    if (!rows.bar.contains(surfacePoint.toPoint())) return false;
    // Beside the thumb the list moves by a page: with 8 of 50 entries shown from 20, a press above
    // asks for 12 and one below for 28, held within 0 and 42.
    if (surfacePoint.y() < rows.thumb.top()) {
        ScrollList(list, std::max(0, rows.first - rows.shown));
    } else if (surfacePoint.y() > rows.thumb.bottom()) {
        ScrollList(list, std::min(rows.count - rows.shown, rows.first + rows.shown));
    } else {
        thumbHeld_ = &list;
        thumbGrip_ = surfacePoint.y() - rows.thumb.top();
    }
    return true;
}

void FormSurface::ScrollList(const Item& list, int top) {
    if (top != ListRowsOf(list).first) Send(&list, MouseAction::Scroll, 0, QPointF(list.left, list.top), top);
}

// The mouse may come in straight onto a button and rest there, without a move inside.
void FormSurface::enterEvent(QEnterEvent* event) {
    ShowCursorOver(FrameAt(event->position()), ItemAt(OnSurface(event->position())));
}

// A leave event carries no position, so the mouse's place is asked of the cursor.
void FormSurface::leaveEvent(QEvent*) { HoverOver(nullptr, OnSurface(mapFromGlobal(QCursor::pos()))); }

void FormSurface::HoverOver(const Item* item, QPointF position) {
    if (item == hovered_) return;
    const Item* left = hovered_;
    // Changed before the event goes out, so that a handler leading back here finds the new item
    // and sends no second Leave.
    hovered_ = item;
    if (left != nullptr) Send(left, MouseAction::Leave, 0, position);
}

void FormSurface::ShowCursorOver(FramePart part, const Item* item) {
    const bool hand = HandCursorOver(part) || (item != nullptr && item->handCursor);
    // Moves come in quick succession, so the cursor is set only when it differs. WA_SetCursor
    // tells whether the widget has a cursor of its own; without one, cursor() answers the
    // parent's.
    if (hand && !(testAttribute(Qt::WA_SetCursor) && cursor().shape() == Qt::PointingHandCursor)) {
        setCursor(Qt::PointingHandCursor);
    } else if (!hand && testAttribute(Qt::WA_SetCursor)) {
        unsetCursor();
    }
}

FramePart FormSurface::FrameAt(QPointF windowPoint) const {
    return FramePartAt(form_, rect(), pictures_, windowPoint.toPoint());
}

bool FormSurface::PressFrame(QMouseEvent& event, bool clickOnRelease) {
    const FramePart part = FrameAt(event.position());
    if (part == FramePart::None || part == FramePart::Background) return false;
    const int button = ButtonCode(event.button());
    // The press still counts as the frame's, so it does not fall through to an item.
    if (button == 0) return true;
    framePressed_ = part;
    frameClickOnRelease_ = clickOnRelease;
    const FrameAction action = frame_.Press(part, button);
    update();
    if (action == FrameAction::Drag) {
        // The core hides its popups before the window moves.
        SendFrameControl(form_.frameDragStrip, MouseAction::Down, button, OnSurface(event.position()));
        BeginDrag(event);
    }
    return true;
}

bool FormSurface::ReleaseFrame(QMouseEvent& event) {
    if (framePressed_ == FramePart::None) return false;
    // Cleared at once, so that the frame's press is over whatever the release leads to.
    const FramePart pressed = std::exchange(framePressed_, FramePart::None);
    dragGrip_.reset();
    const FrameAction action = frame_.Release(pressed, FrameAt(event.position()), ButtonCode(event.button()));
    update();
    // After a double-click the release neither minimises nor closes.
    if (!frameClickOnRelease_) return true;
    if (action == FrameAction::Minimise) {
        window()->showMinimized();
    } else if (action == FrameAction::Close) {
        SendFrameControl(form_.frameCloseButton, MouseAction::Click, 1, OnSurface(event.position()));
    }
    return true;
}

// Called at every ordinary move, so it repaints only when a button's look has changed.
void FormSurface::MoveOnFrame(FramePart part) {
    const FrameLooks before = frame_.Looks();
    frame_.Move(part);
    if (frame_.Looks() != before) update();
}

void FormSurface::BeginDrag(QMouseEvent& event) {
    setCursor(Qt::SizeAllCursor);
    QWindow* handle = window()->windowHandle();
    // Where the window system takes over the move, no grip is set and mouseMoveEvent leaves the
    // window alone.
    if (handle != nullptr && handle->startSystemMove()) return;
    // With the mouse at (500, 300) and the window at (450, 280) the grip is (50, 20); a move to
    // (510, 300) then puts the window at (460, 280).
    dragGrip_ = event.globalPosition().toPoint() - window()->pos();
}

bool FormSurface::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const FramePart part = FrameAt(help->pos());
        const Item* item = ItemAt(OnSurface(help->pos()));
        if (part == FramePart::Minimise || part == FramePart::Close) {
            QToolTip::showText(help->globalPos(),
                               QString::fromUtf16(part == FramePart::Minimise ? kMinimiseTip : kCloseTip), this);
        } else if (item != nullptr && !item->tooltip.empty()) {
            QToolTip::showText(help->globalPos(), QString::fromStdU16String(item->tooltip), this);
        } else {
            // Takes away a tip still showing from the place the mouse was at before.
            QToolTip::hideText();
        }
        return true;
    }
    return QWidget::event(event);
}

}  // namespace tandrel
