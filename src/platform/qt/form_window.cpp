#include "platform/qt/form_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <cmath>

#include "platform/qt/form_surface.h"
#include "platform/qt/picture_outline.h"
#include "platform/qt/picture_source.h"
#include "platform/qt/urgency_hint.h"
#include "platform/qt/virtual_keys.h"

namespace tandrel {
namespace {

int Pixels(int twips) { return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel)); }

Qt::WindowFlags FlagsOf(const Form& form, bool insideOwner) {
    if (insideOwner) return Qt::Widget;
    // An owned window is a tool window: above its owner, without a task-bar entry of its own.
    Qt::WindowFlags flags = form.owner.empty() ? Qt::Window : Qt::Tool;
    if (form.borderless) flags |= Qt::FramelessWindowHint;
    if (form.shapedToBackground) flags |= Qt::WindowDoesNotAcceptFocus;
    if (form.topmost) flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

}  // namespace

FormWindow::FormWindow(Form& form, PictureSource& pictures, ItemEventSink& sink, const AttentionCall& attention,
                       OwnedWindows owned)
    : QWidget(nullptr, FlagsOf(form, false)),
      form_(form),
      sink_(sink),
      attention_(attention),
      surface_(new FormSurface(form, pictures, sink, this)),
      pictures_(pictures),
      owned_(owned) {
    // A window shaped to a picture (a speech bubble) only shows; it never takes the focus from the table.
    if (form.shapedToBackground) setAttribute(Qt::WA_ShowWithoutActivating);
}

// Made once, the first time the window is synced: the outline of a picture does not change.
void FormWindow::ApplyShape() {
    if (shaped_ || !form_.shapedToBackground) return;
    shaped_ = true;
    if (const QImage* picture = pictures_.Find(form_.backgroundPictureId, 1)) setMask(OutlineOf(*picture));
}

QRect FormWindow::GeometryIn(const FormWindow* owner) const {
    QRect onScreen(Pixels(form_.left), Pixels(form_.top), Pixels(form_.width), Pixels(form_.height));
    if (!inside_) return onScreen;
    const Form& ownerForm = owner->ModelForm();
    return onScreen.translated(-Pixels(ownerForm.left), -Pixels(ownerForm.top));
}

bool FormWindow::Sync(FormWindow* owner) {
    inside_ = owned_ == OwnedWindows::InsideOwner && owner != nullptr;
    const QRect geometry = GeometryIn(owner);
    // Inside its owner, a window the core put out of the owner's sight (a bubble's way of going) is hidden: no part
    // of it would show, and it takes no clicks.
    const bool inSight = !inside_ || geometry.intersects(owner->rect());
    Applied wanted{geometry,
                   QString::fromStdU16String(form_.caption),
                   FlagsOf(form_, inside_),
                   owner,
                   form_.opacity,
                   form_.visible && inSight,
                   form_.minimized};
    bool first = !applied_.has_value();
    // Changing the flags or the owner hides the window, so its visibility is applied again afterwards.
    bool flagsChanged = first || applied_->flags != wanted.flags || applied_->owner != wanted.owner;
    if (flagsChanged && parentWidget() != owner) {
        setParent(owner, wanted.flags);
    } else if (flagsChanged) {
        setWindowFlags(wanted.flags);
    }
    if (first || applied_->geometry != wanted.geometry) {
        setGeometry(wanted.geometry);
        surface_->setGeometry(0, 0, wanted.geometry.width(), wanted.geometry.height());
    }
    if (first || applied_->caption != wanted.caption) setWindowTitle(wanted.caption);
    ApplyShape();
    surface_->SyncNativeControls();
    if (first || applied_->opacity != wanted.opacity) ApplyOpacity(wanted.opacity);
    bool cameUp = false;
    if (flagsChanged || applied_->visible != wanted.visible || applied_->minimized != wanted.minimized) {
        ApplyVisibility(wanted);
        cameUp = inside_ && wanted.visible;
    }
    applied_ = wanted;
    if (form_.RaiseRequests() != raisesAnswered_ && form_.visible) {
        raise();
        activateWindow();
        // A window manager that keeps the focus where it is gets the task bar to call the player instead.
        if (!isActiveWindow()) attention_(*window());
    }
    raisesAnswered_ = form_.RaiseRequests();
    if (NeedsAttention(form_.AttentionRequests(), attentionAnswered_, isActiveWindow())) attention_(*window());
    attentionAnswered_ = form_.AttentionRequests();
    surface_->update();
    return cameUp;
}

void FormWindow::ApplyOpacity(int opacity) {
    // A part of a window has no opacity of its own in the window system: its surface draws itself see-through.
    if (inside_) {
        surface_->SetOpacity(opacity);
    } else {
        surface_->SetOpacity(255);
        setWindowOpacity(opacity / 255.0);
    }
}

void FormWindow::ApplyVisibility(const Applied& wanted) {
    if (!wanted.visible) {
        hide();
    } else if (inside_) {
        // Shown in front of the owner's surface and of the parts shown before.
        raise();
        show();
    } else if (wanted.minimized) {
        showMinimized();
    } else if (isMinimized()) {
        showNormal();
    } else {
        show();
    }
}

void FormWindow::TakeKeyboard() {
    if (!surface_->FocusTextBox()) setFocus(Qt::OtherFocusReason);
}

void FormWindow::keyPressEvent(QKeyEvent* event) { SendKey(*event, true); }

void FormWindow::keyReleaseEvent(QKeyEvent* event) { SendKey(*event, false); }

void FormWindow::closeEvent(QCloseEvent* event) {
    // Whether a window closes, and what closing it means, is the core's decision.
    event->ignore();
    sink_.OnFormClose(form_);
}

void FormWindow::changeEvent(QEvent* event) {
    // The player came to the window: whatever called for attention has been answered.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        SetUrgencyHint(*this, false);
        surface_->FocusTextBox();
    }
    QWidget::changeEvent(event);
    // Minimised or restored by anyone: the core decides what that means for the table.
    if (event->type() == QEvent::WindowStateChange) sink_.OnWindowState(form_, isMinimized());
}

void FormWindow::SendKey(QKeyEvent& event, bool down) {
    int key = VirtualKeyOf(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
    if (key == 0) {
        event.ignore();
        return;
    }
    KeyEvent sent;
    sent.form = &form_;
    sent.key = key;
    sent.down = down;
    sent.shift = event.modifiers().testFlag(Qt::ShiftModifier);
    sent.control = event.modifiers().testFlag(Qt::ControlModifier);
    sent.alt = event.modifiers().testFlag(Qt::AltModifier);
    sink_.OnKey(sent);
}

}  // namespace tandrel
