#include "platform/qt/picture_source.h"

#include <QDir>
#include <QPainter>
#include <QResource>
#include <utility>

namespace tandrel {

bool RegisterDoubleSizePictures(const QString& folder) {
    return QResource::registerResource(QDir(folder).filePath(QString::fromLatin1(kDoubleSizePicturesFile)));
}

qreal DevicePixelRatioOf(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    return device != nullptr ? device->devicePixelRatio() : 1;
}

const QImage* PictureSource::Load(Pictures& pictures, int id, const QString& path, qreal devicePixelRatio) {
    auto found = pictures.find(id);
    if (found == pictures.end()) {
        // Converted once here: an indexed GIF image would be converted again on every draw, and a deal draws
        // the cards sixty times a second. In place where the depth allows, so that a large picture is never
        // held twice, decoded and converted.
        QImage decoded(path.arg(id));
        if (!decoded.isNull()) {
            decoded.convertTo(QImage::Format_ARGB32_Premultiplied);
            decoded.setDevicePixelRatio(devicePixelRatio);
        }
        found = pictures.emplace(id, std::move(decoded)).first;
    }
    return found->second.isNull() ? nullptr : &found->second;
}

const QImage* PictureSource::Find(int id, qreal devicePixelRatio) {
    if (devicePixelRatio > 1) {
        if (const QImage* sharp = Load(doubleSize_, id, QStringLiteral(":/pictures@2x/%1.png"), 2)) return sharp;
    }
    return Load(plain_, id, QStringLiteral(":/pictures/%1.gif"), 1);
}

void PictureSource::AddPicture(int id, QImage image) {
    plain_[id] = std::move(image);
    // A null entry: the supplied picture is drawn on every device.
    doubleSize_[id] = QImage();
}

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
