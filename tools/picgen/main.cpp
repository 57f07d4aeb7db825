// picgen: draws every picture of the client's catalogue into a folder, with the lists that make them resources:
//   <id>.gif                                  at exactly the catalogue's size, one frame each
//   2x/<id>.png                               the same picture at twice the size, for screens of 200 %
//   icons/hicolor/<N>x<N>/apps/tandrel.png    the program's icon at the desktop's usual sizes
//   pictures.qrc                              the GIFs under /pictures and the icons under /icons, compiled into the
//                                             program
//   pictures@2x.qrc                           the double-size set under /pictures@2x, a resource file beside it
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "gif_file.h"
#include "paint_kit.h"
#include "palette.h"
#include "picture_book.h"
#include "png_file.h"
#include "program_info/program_info.h"
#include "view/design_pictures.h"
#include "view/picture_sizes.h"

namespace {

constexpr char kUsage[] =
    "usage: picgen OUTPUT_FOLDER\n"
    "       picgen --help | --version\n"
    "Draws every picture of Tandrel's catalogue into OUTPUT_FOLDER: <id>.gif at the catalogue's size, 2x/<id>.png\n"
    "at twice that size, the program's icon as icons/hicolor/<N>x<N>/apps/tandrel.png, and the resource lists\n"
    "pictures.qrc and pictures@2x.qrc.\n";

constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
constexpr int kDoubleSize = 2;

struct Entry {
    QString file;   // in the output folder
    QString alias;  // its name under the resource prefix
};

// Both ends of a range count, so first 5 and last 7 give 5, 6 and 7. The order here becomes the
// order of drawing and of the resource lists, and nothing removes an id that stands in two ranges.
std::vector<int> CatalogueIds() {
    std::vector<int> ids;
    for (auto ranges : {tandrel::ResourcePictureRanges(), tandrel::DesignPictureRanges()}) {
        for (const tandrel::PictureRange& range : ranges) {
            for (int id = range.first; id <= range.last; ++id) ids.push_back(id);
        }
    }
    return ids;
}

// Returns false so that a caller can report and give up in one return statement.
bool Fail(const std::string& why) {
    std::fprintf(stderr, "picgen: %s\n", why.c_str());
    return false;
}

// Writes the picture at `file` in the folder, making the folders on its way.
bool Write(const QDir& folder, const QString& file, const picgen::Drawn& drawn, bool gif) {
    const std::string path = folder.filePath(file).toStdString();
    // For 2x/7.png this makes the folder 2x; mkpath also succeeds when the folder is there
    // already.
    if (!QDir().mkpath(QFileInfo(folder.filePath(file)).path())) return Fail("cannot make the folder of " + path);
    std::string error;
    const bool written =
        gif ? picgen::WriteGif(picgen::Quantise(drawn), path, error) : picgen::WritePng(drawn, path, error);
    return written || Fail(path + ": " + error);
}

bool WriteResourceList(const QDir& folder, const QString& name,
                       const std::vector<std::pair<QString, std::vector<Entry>>>& prefixes) {
    QByteArray text = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n";
    for (const auto& [prefix, entries] : prefixes) {
        text += "<qresource prefix=\"" + prefix.toUtf8() + "\">\n";
        for (const Entry& entry : entries) {
            text += "<file alias=\"" + entry.alias.toUtf8() + "\">" + entry.file.toUtf8() + "</file>\n";
        }
        text += "</qresource>\n";
    }
    text += "</RCC>\n";
    QSaveFile file(folder.filePath(name));
    // QSaveFile writes to a temporary file and commit renames it into place, so a short write
    // leaves an earlier list as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit()) return true;
    return Fail("cannot write " + name.toStdString());
}

// Stops at the first picture that fails. The lists are written last, from the entries gathered on
// the way, so they are reached only when the pictures they name have been written.
bool DrawEverything(const QDir& folder) {
    tandrel::PictureCatalogue catalogue;
    tandrel::AddResourcePictures(catalogue);
    tandrel::AddDesignPictures(catalogue);
    std::vector<Entry> plain;
    std::vector<Entry> doubleSize;
    for (int id : CatalogueIds()) {
        // The size is taken without a test, so the ids from CatalogueIds must be among those the
        // two Add calls registered.
        const tandrel::PictureSize size = *catalogue.SizeOf(id);
        const QSize pixels(size.width, size.height);
        plain.push_back({QStringLiteral("%1.gif").arg(id), QStringLiteral("%1.gif").arg(id)});
        if (!Write(folder, plain.back().file, picgen::DrawPicture(id, pixels), true)) return false;
        // From here to the end of the loop body a canvas has two pixels per unit. The GIF must be
        // drawn before this guard exists, and its destructor puts the density back before the next
        // id.
        const picgen::CanvasDensity density(kDoubleSize);
        doubleSize.push_back({QStringLiteral("2x/%1.png").arg(id), QStringLiteral("%1.png").arg(id)});
        if (!Write(folder, doubleSize.back().file, picgen::DrawPicture(id, pixels), false)) return false;
    }
    std::vector<Entry> icons;
    for (int size : kIconSizes) {
        // arg replaces both %1 marks, so 48 gives icons/hicolor/48x48/apps/tandrel.png with the
        // alias tandrel-48.png.
        icons.push_back({QStringLiteral("icons/hicolor/%1x%1/apps/tandrel.png").arg(size),
                         QStringLiteral("tandrel-%1.png").arg(size)});
        // Drawn afresh at each size rather than scaled down from one large picture.
        const picgen::Drawn icon = picgen::DrawPicture(tandrel::design::kWindowIcon, QSize(size, size));
        if (!Write(folder, icons.back().file, icon, false)) return false;
    }
    return WriteResourceList(folder, QStringLiteral("pictures.qrc"), {{"/pictures", plain}, {"/icons", icons}}) &&
           WriteResourceList(folder, QStringLiteral("pictures@2x.qrc"), {{"/pictures@2x", doubleSize}});
}

}  // namespace

int main(int argc, char** argv) {
    // Comes before the argument count is checked; a value here is the exit status, and an empty
    // optional means carry on.
    if (const std::optional<int> answered = tandrel::AnswerHelpOrVersion(argc, argv, "picgen", kUsage)) {
        return *answered;
    }
    if (argc != 2 || *argv[1] == '\0') {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Must be set before QGuiApplication is built, which picks its platform then. The offscreen
    // platform needs no display; a value set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    try {
        // Exit status 0 means everything was written, 1 a failure while drawing or writing, and 2
        // above a wrong command line.
        return DrawEverything(folder) ? 0 : 1;
    } catch (const std::exception& failure) {
        Fail(failure.what());
        return 1;
    }
}
