// The one renderer of every form: paints a form's background and its visible items, in stacking order, from the
// item model. The shell's surfaces and its offscreen renders both draw through here.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRect>
#include <QString>
#include <cstdint>
#include <string>

#include "platform/qt/frame_buttons.h"
#include "view/form.h"

class QPainter;

namespace tandrel {

class PictureSource;

// The installed font standing in for a font name the program asks for.
QFont QtFontOf(const ItemFont& font);
// A colour written 0x00BBGGRR.
QColor QtColorOf(std::uint32_t bgr);

// A list entry as it is drawn: one line of plain text, each control character (line breaks included) shown as
// U+FFFD, so that nothing a player sends reaches past its own line.
QString SingleLineOf(const std::u16string& text);
// An item's place in whole pixels; each edge is rounded, so items that meet in the model meet on screen.
QRect PixelRectOf(const Item& item);

// How a list box drawn by the renderer shows its entries, in pixels of its form's surface. Like the window
// system's list box it never scrolls so far that room is left below its last entry, and it has a scroll bar at its
// right edge while its entries do not all fit. A one-line strip shows a message line: one entry, no scroll bar.
struct ListRows {
    bool strip = false;  // a one-line strip
    QRect lines;         // where the entries are drawn
    int lineHeight = 1;
    int first = 0;  // the entry drawn at the top
    int shown = 1;  // the entries that fit whole
    int count = 0;
    QRect bar;  // empty while every entry fits
    QRect thumb;
};
ListRows ListRowsOf(const Item& list);
// The top entry that puts the scroll bar's thumb at `thumbTop`, while the player drags it.
int ListTopForThumb(const ListRows& rows, double thumbTop);

// The entry of a list box drawn under a point of its form's surface, as the list is painted: -1 where no entry is
// drawn (the frame, the scroll bar, below the last entry) and always for a one-line strip, which shows a message
// line, not rows.
int ListEntryAt(const Item& list, QPointF point);

// Where the form's surface lies within its window's area.
QRect SurfaceRectOf(const Form& form, const QRect& window);

// Fills the window's area with the back colour, paints the frame where the surface leaves the window bare, and
// draws the surface within it: its background picture and its items, offset by the surface's origin and clipped
// to it.
void PaintForm(QPainter& painter, const Form& form, PictureSource& pictures, const QRect& window,
               const FrameLooks& frameLooks = {});

}  // namespace tandrel
