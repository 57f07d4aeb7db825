// The widget that shows one form's items: it paints them through the shared renderer and turns the mouse into
// item events for the core, hit-testing each event to the topmost visible, enabled item.
#pragma once

#include <QPointF>
#include <QWidget>

#include "view/item_model.h"

namespace tandrel {

class PictureSource;

class FormSurface : public QWidget {
  public:
    FormSurface(const Form& form, PictureSource& pictures, ItemEventSink& sink, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;

  private:
    // Mouse places in pixels of the form's surface, which may lie inside the window.
    QPointF OnSurface(QPointF windowPoint) const;
    // The item at a place on the surface; none outside the surface, where items are not drawn.
    const Item* ItemAt(QPointF surfacePoint) const;
    // A null item stands for the form itself.
    void Send(const Item* item, MouseAction action, int button, QPointF position);
    void Press(QMouseEvent& event, MouseAction action, bool clickOnRelease);
    void HoverOver(const Item* item, QPointF position);

    const Form& form_;
    PictureSource& pictures_;
    ItemEventSink& sink_;

    // The target of the press in progress: it gets the release, wherever the mouse is by then.
    bool pressing_ = false;
    const Item* pressed_ = nullptr;
    // The release after a double-click ends the gesture without a second click.
    bool clickOnRelease_ = false;
    const Item* hovered_ = nullptr;
};

}  // namespace tandrel
