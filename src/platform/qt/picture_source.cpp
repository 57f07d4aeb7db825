#include "platform/qt/picture_source.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QDir>
#include <QPainter>
#include <QResource>
#include <cstdint>
#include <utility>

namespace tandrel {

namespace {

// The pictures compiled into the program lie in its file mapping, read-only: once a picture is decoded the pages
// that hold nothing but its encoded bytes go back to the system, which reads them from the file again if they are
// ever wanted. Without this every picture a table shows stays resident twice, encoded and decoded. Only whole pages
// inside the picture: a page it shares may belong to the program's writable data, which would be lost.
void ReleaseEncoded(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid() || resource.data() == nullptr) return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(resource.data());
    const std::uintptr_t from = (start + page - 1) & ~(page - 1);
    const std::uintptr_t to = (start + static_cast<std::uintptr_t>(resource.size())) & ~(page - 1);
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

}  // namespace

bool RegisterDoubleSizePictures(const QString& folder) {
    return QResource::registerResource(QDir(folder).filePath(QString::fromLatin1(kDoubleSizePicturesFile)));
}

qreal DevicePixelRatioOf(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    return device != nullptr ? device->devicePixelRatio() : 1;
}

const QImage* PictureSource::Load(Pictures& pictures, int id, const QString& path, qreal devicePixelRatio,
                                  bool compiledIn) {
    auto found = pictures.find(id);
    if (found == pictures.end()) {
        // Converted once here: an indexed GIF image would be converted again on every draw, and a deal draws
        // the cards sixty times a second. In place where the depth allows, so that a large picture is never
        // held twice, decoded and converted.
        QImage decoded(path.arg(id));
        if (!decoded.isNull()) {
            decoded.convertTo(QImage::Format_ARGB32_Premultiplied);
            decoded.setDevicePixelRatio(devicePixelRatio);
            if (compiledIn) ReleaseEncoded(path.arg(id));
        }
        found = pictures.emplace(id, std::move(decoded)).first;
    }
    return found->second.isNull() ? nullptr : &found->second;
}

const QImage* PictureSource::Find(int id, qreal devicePixelRatio) {
    if (devicePixelRatio > 1) {
        // Not released: a resource file registered at run time may have been read into the heap.
        if (const QImage* sharp = Load(doubleSize_, id, QStringLiteral(":/pictures@2x/%1.png"), 2, false)) {
            return sharp;
        }
    }
    return Load(plain_, id, QStringLiteral(":/pictures/%1.gif"), 1, true);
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
