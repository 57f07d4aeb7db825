#include "platform/qt/picture_source.h"

#include <QPainter>
#include <QString>
#include <utility>

namespace tandrel {

const QImage* PictureSource::Find(int id) {
    auto found = pictures_.find(id);
    if (found == pictures_.end()) {
        // Converted once here: an indexed GIF image would be converted again on every draw, and a deal draws
        // the cards sixty times a second.
        QImage decoded(QStringLiteral(":/pictures/%1.gif").arg(id));
        if (!decoded.isNull()) decoded = decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        found = pictures_.emplace(id, std::move(decoded)).first;
    }
    return found->second.isNull() ? nullptr : &found->second;
}

void PictureSource::AddPicture(int id, QImage image) { pictures_[id] = std::move(image); }

void PictureSource::DrawPlaceholder(QPainter& painter, const QRect& rect, int id) {
    if (rect.isEmpty()) return;
    painter.save();
    painter.fillRect(rect, QColor(192, 192, 192));
    painter.setPen(QColor(96, 96, 96));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    painter.drawText(rect, Qt::AlignCenter, QString::number(id));
    painter.restore();
}

}  // namespace tandrel
