// The widget that shows one form's items: it paints them through the shared renderer and turns the mouse into
// item events for the core, hit-testing each event to the topmost visible, enabled item. Where the window has a
// frame round its surface, the widget also works the frame's buttons and drag strip.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QWidget>
#include <optional>

#include "platform/qt/frame_buttons.h"
#include "platform/qt/native_controls.h"
#include "view/item_model.h"

namespace tandrel {

class PictureSource;

class FormSurface : public QWidget {
public:
    FormSurface(Form& form, PictureSource& pictures, ItemEventSink& sink, QWidget* parent);

    // Brings the native controls up to the model; the items drawn by the renderer follow at the next paint.
    void SyncNativeControls();
    // Whether a text box shows to take the keyboard.
    bool FocusTextBox() { return native_.FocusTextBox(); }
    // 255 draws the form as it is; less lays it over what lies beneath the widget at that opacity (0..255), for a
    // window whose window system cannot make it see-through.
    void SetOpacity(int opacity);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Mouse places in pixels of the form's surface, which may lie inside the window.
    QPointF OnSurface(QPointF windowPoint) const;
    // The item at a place on the surface; none outside the surface, where items are not drawn.
    const Item* ItemAt(QPointF surfacePoint) const;
    // A null item stands for the form itself. `entry` is the list entry under a press, -1 for none.
    void Send(const Item* item, MouseAction action, int button, QPointF position, int entry = -1);
    // An event on the control that the frame's drag strip or close button stands for; none where the form gives it
    // no control.
    void SendFrameControl(const Item* control, MouseAction action, int button, QPointF position);
    void Press(QMouseEvent& event, MouseAction action, bool clickOnRelease);
    void HoverOver(const Item* item, QPointF position);
    // The pointing hand over the frame's buttons and the items that ask for it, the arrow elsewhere; the four-way
    // arrow of a drag gives way at the next move.
    void ShowCursorOver(FramePart part, const Item* item);
    // A left press on the scroll bar of a list the renderer draws pages the list or takes its thumb; it is no
    // press on the list. Answers whether the press was there.
    bool PressScrollBar(const Item& list, QPointF surfacePoint);
    // Tells the core that the player scrolled `list` to `top`, unless it shows that entry at the top already.
    void ScrollList(const Item& list, int top);

    FramePart FrameAt(QPointF windowPoint) const;
    // Each answers whether the event belonged to the frame.
    bool PressFrame(QMouseEvent& event, bool clickOnRelease);
    bool ReleaseFrame(QMouseEvent& event);
    void MoveOnFrame(FramePart part);
    void BeginDrag(QMouseEvent& event);

    const Form& form_;
    PictureSource& pictures_;
    ItemEventSink& sink_;
    int opacity_ = 255;

    // The target of the press in progress: it gets the release, wherever the mouse is by then.
    bool pressing_ = false;
    const Item* pressed_ = nullptr;
    // The release after a double-click ends the gesture without a second click.
    bool clickOnRelease_ = false;
    const Item* hovered_ = nullptr;
    // The list whose scroll bar thumb the mouse holds, and where on the thumb it holds it.
    const Item* thumbHeld_ = nullptr;
    double thumbGrip_ = 0;
    // What is left of the wheel's turns after whole steps of a line.
    int wheelRest_ = 0;

    FrameButtons frame_;
    FramePart framePressed_ = FramePart::None;
    bool frameClickOnRelease_ = false;
    // Where the mouse holds the window while it drags it, when the window system does not move it.
    std::optional<QPoint> dragGrip_;
    NativeControls native_;
};

}  // namespace tandrel
