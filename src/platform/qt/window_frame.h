// The frame a window paints round its surface where the surface leaves part of the window bare (the main window
// on a screen larger than the table): eight pieces of the skin picture, the icon, the caption, the drag strip
// and the minimise and close buttons. Places follow the design, in twips of the window, 15 to a pixel.
#pragma once

#include <QPoint>
#include <QRect>

#include "platform/qt/frame_buttons.h"
#include "view/form.h"

class QPainter;

namespace tandrel {

class PictureSource;

struct FrameLayout {
    QRect icon;
    QRect caption;
    QRect dragStrip;
    QRect minimise;
    QRect close;
};

bool HasFrame(const Form& form, const QRect& window);
// The buttons take the size of their pictures.
FrameLayout FrameLayoutOf(const QRect& window, PictureSource& pictures);
// What a point of the window lies on: None on the surface, outside the window, or on a window without frame.
FramePart FramePartAt(const Form& form, const QRect& window, PictureSource& pictures, QPoint point);
// Paints the whole frame; the surface is painted over it afterwards.
void PaintFrame(QPainter& painter, const QRect& window, PictureSource& pictures, const FrameLooks& looks);

}  // namespace tandrel
