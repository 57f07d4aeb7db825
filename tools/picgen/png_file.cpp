#include "png_file.h"

#include <QPainter>
#include <QSaveFile>
#include <QString>

namespace picgen {

namespace {

QImage Flattened(const Drawn& drawn) {
    if (!drawn.backdrop.isValid()) return drawn.image.convertToFormat(QImage::Format_ARGB32);
    QImage opaque(drawn.image.size(), QImage::Format_RGB32);
    opaque.setDevicePixelRatio(drawn.image.devicePixelRatio());
    opaque.fill(drawn.backdrop);
    QPainter painter(&opaque);
    painter.drawImage(QPoint(0, 0), drawn.image);
    painter.end();
    return opaque;
}

}  // namespace

bool WritePng(const Drawn& drawn, const std::string& path, std::string& error) {
    QImage image = Flattened(drawn);
    // The file holds pixels only; the reader decides how many of them make one of its own.
    image.setDevicePixelRatio(1);
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        error = file.errorString().toStdString();
        return false;
    }
    return true;
}

}  // namespace picgen
