#include "platform/qt/form_surface.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "platform/qt/item_painter.h"

namespace tandrel {
namespace {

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

int HeldButtons(Qt::MouseButtons buttons) {
    return (buttons.testFlag(Qt::LeftButton) ? 1 : 0) | (buttons.testFlag(Qt::RightButton) ? 2 : 0) |
           (buttons.testFlag(Qt::MiddleButton) ? 4 : 0);
}

}  // namespace

FormSurface::FormSurface(const Form& form, PictureSource& pictures, ItemEventSink& sink, QWidget* parent)
    : QWidget(parent), form_(form), pictures_(pictures), sink_(sink) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FormSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintForm(painter, form_, pictures_, rect());
}

QPointF FormSurface::OnSurface(QPointF windowPoint) const {
    return windowPoint - QPointF(SurfaceRectOf(form_, rect()).topLeft());
}

const Item* FormSurface::ItemAt(QPointF surfacePoint) const {
    const QRect surface = SurfaceRectOf(form_, rect());
    if (surfacePoint.x() < 0 || surfacePoint.y() < 0 || surfacePoint.x() >= surface.width() ||
        surfacePoint.y() >= surface.height()) {
        return nullptr;
    }
    return form_.HitTest(surfacePoint.x(), surfacePoint.y());
}

void FormSurface::Send(const Item* item, MouseAction action, int button, QPointF position) {
    ItemEvent event;
    event.form = form_.Name();
    if (item != nullptr) {
        event.name = item->name;
        event.index = item->index;
    }
    event.action = action;
    event.button = button;
    event.x = position.x();
    event.y = position.y();
    sink_.OnItemEvent(event);
}

void FormSurface::Press(QMouseEvent& event, MouseAction action, bool clickOnRelease) {
    int button = ButtonCode(event.button());
    if (button == 0) return;
    QPointF position = OnSurface(event.position());
    pressing_ = true;
    pressed_ = ItemAt(position);
    clickOnRelease_ = clickOnRelease;
    Send(pressed_, action, button, position);
}

void FormSurface::mousePressEvent(QMouseEvent* event) { Press(*event, MouseAction::Down, true); }

void FormSurface::mouseDoubleClickEvent(QMouseEvent* event) { Press(*event, MouseAction::DoubleClick, false); }

void FormSurface::mouseReleaseEvent(QMouseEvent* event) {
    int button = ButtonCode(event->button());
    if (!pressing_ || button == 0) return;
    pressing_ = false;
    QPointF position = OnSurface(event->position());
    const Item* target = pressed_;
    Send(target, MouseAction::Up, button, position);
    if (clickOnRelease_ && ItemAt(position) == target) {
        Send(target, MouseAction::Click, button, position);
    }
}

void FormSurface::mouseMoveEvent(QMouseEvent* event) {
    QPointF position = OnSurface(event->position());
    const Item* item = ItemAt(position);
    HoverOver(item, position);
    Send(item, MouseAction::Move, HeldButtons(event->buttons()), position);
}

void FormSurface::leaveEvent(QEvent*) { HoverOver(nullptr, OnSurface(mapFromGlobal(QCursor::pos()))); }

void FormSurface::HoverOver(const Item* item, QPointF position) {
    if (item == hovered_) return;
    const Item* left = hovered_;
    hovered_ = item;
    if (item != nullptr && item->handCursor) {
        setCursor(Qt::PointingHandCursor);
    } else {
        unsetCursor();
    }
    if (left != nullptr) Send(left, MouseAction::Leave, 0, position);
}

bool FormSurface::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const Item* item = ItemAt(OnSurface(help->pos()));
        if (item != nullptr && !item->tooltip.empty()) {
            QToolTip::showText(help->globalPos(), QString::fromStdU16String(item->tooltip), this);
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QWidget::event(event);
}

}  // namespace tandrel
