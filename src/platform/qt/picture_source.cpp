#include "platform/qt/picture_source.h"

#include <QPainter>
#include <QString>

namespace tandrel {

const QImage* PictureSource::Find(int id) {
    auto found = pictures_.find(id);
    if (found == pictures_.end()) {
        found = pictures_.emplace(id, QImage(QStringLiteral(":/pictures/%1.gif").arg(id))).first;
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
