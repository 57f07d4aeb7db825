// picgen: draws every picture of the client's catalogue into a folder as <id>.gif, one frame each at exactly the
// catalogue's size, and writes pictures.qrc beside them, which lists them under the resource prefix /pictures.
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "gif_file.h"
#include "palette.h"
#include "picture_book.h"
#include "view/design_pictures.h"
#include "view/picture_sizes.h"

namespace {

std::vector<int> CatalogueIds() {
    std::vector<int> ids;
    for (auto ranges : {tandrel::ResourcePictureRanges(), tandrel::DesignPictureRanges()}) {
        for (const tandrel::PictureRange& range : ranges) {
            for (int id = range.first; id <= range.last; ++id) ids.push_back(id);
        }
    }
    return ids;
}

bool WriteResourceList(const QDir& folder, const std::vector<int>& ids) {
    QByteArray text = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/pictures\">\n";
    for (int id : ids) text += "<file>" + QByteArray::number(id) + ".gif</file>\n";
    text += "</qresource>\n</RCC>\n";
    QSaveFile file(folder.filePath(QStringLiteral("pictures.qrc")));
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: picgen OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "picgen: cannot make %s\n", argv[1]);
        return 1;
    }

    tandrel::PictureCatalogue catalogue;
    tandrel::AddResourcePictures(catalogue);
    tandrel::AddDesignPictures(catalogue);
    const std::vector<int> ids = CatalogueIds();
    try {
        for (int id : ids) {
            const tandrel::PictureSize size = *catalogue.SizeOf(id);
            const picgen::Drawn drawn = picgen::DrawPicture(id, QSize(size.width, size.height));
            const std::string path = folder.filePath(QStringLiteral("%1.gif").arg(id)).toStdString();
            std::string error;
            if (!picgen::WriteGif(picgen::Quantise(drawn), path, error)) {
                std::fprintf(stderr, "picgen: %s: %s\n", path.c_str(), error.c_str());
                return 1;
            }
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "picgen: %s\n", failure.what());
        return 1;
    }
    if (!WriteResourceList(folder, ids)) {
        std::fprintf(stderr, "picgen: cannot write pictures.qrc\n");
        return 1;
    }
    return 0;
}
