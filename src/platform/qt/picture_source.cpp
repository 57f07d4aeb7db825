#include "platform/qt/picture_source.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QResource>
#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/qt/palette_picture.h"

namespace tandrel {

namespace {

// Once a picture is decoded, the pages of the encoded pictures go back to the system, which reads them from the
// file again if they are ever wanted. Without this every picture a table shows stays resident twice, encoded and
// decoded; and since the system maps a file's pages in runs around the one read, reading one picture makes its
// neighbours resident too. So the pages go back from the whole stretch between the pictures decoded so far, all
// of which lie in the one read-only array the pictures are compiled into (finding the array's ends would read
// it). Only whole pages inside the stretch: a page it shares may belong to the program's writable data, which
// would be lost.
void ReleaseEncoded(const QString& path) {
    static std::uintptr_t first = UINTPTR_MAX;
    static std::uintptr_t last = 0;
    const QResource resource(path);
    if (!resource.isValid() || resource.data() == nullptr) return;
    const auto start = reinterpret_cast<std::uintptr_t>(resource.data());
    first = std::min(first, start);
    last = std::max(last, start + static_cast<std::uintptr_t>(resource.size()));
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t from = (first + page - 1) & ~(page - 1);
    const std::uintptr_t to = last & ~(page - 1);
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

// The double-size pictures' file, read the first time such a picture is wanted: on a plain screen it is never
// mapped, and its index costs nothing.
QString doubleSizeFile;
bool doubleSizeRegistered = false;

bool DoubleSizePicturesReady() {
    if (!doubleSizeRegistered && !doubleSizeFile.isEmpty()) {
        doubleSizeRegistered = QResource::registerResource(std::exchange(doubleSizeFile, QString()));
    }
    return doubleSizeRegistered;
}

}  // namespace

bool RegisterDoubleSizePictures(const QString& folder) {
    const QString file = QDir(folder).filePath(QString::fromLatin1(kDoubleSizePicturesFile));
    if (!QFileInfo(file).isReadable()) return false;
    doubleSizeFile = file;
    return true;
}

qreal DevicePixelRatioOf(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    return device != nullptr ? device->devicePixelRatio() : 1;
}

const QImage* PictureSource::Load(Pictures& pictures, int id, const QString& path, qreal devicePixelRatio,
                                  bool compiledIn) {
    auto found = pictures.find(id);
    if (found == pictures.end()) {
        // Converted once here, so that no picture is held at more bytes a pixel than it needs: on a table of its
        // colours when it has no more than 256 (every GIF), else premultiplied, or at three bytes a pixel when it
        // is opaque. Either draws as it is, line by line, without a converted copy.
        QImage decoded(path.arg(id));
        if (!decoded.isNull()) {
            QImage palette = PaletteCopy(decoded);
            if (!palette.isNull()) {
                decoded = std::move(palette);
            } else {
                decoded.convertTo(decoded.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                            : QImage::Format_RGB888);
            }
            decoded.setDevicePixelRatio(devicePixelRatio);
            if (compiledIn) ReleaseEncoded(path.arg(id));
        }
        found = pictures.emplace(id, std::move(decoded)).first;
    }
    return found->second.isNull() ? nullptr : &found->second;
}

const QImage* PictureSource::Find(int id, qreal devicePixelRatio) {
    if (devicePixelRatio > 1 && DoubleSizePicturesReady()) {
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
