/*
 * Turns a palette picture into a GIF in the order the format wants: screen descriptor with the
 * colour table, an optional transparency extension, image descriptor, then the rows from top to
 * bottom. The flag written runs through these steps, so the first failure skips the remaining
 * writes and its reason ends up in error. A smart pointer owns the colour map, while the open file
 * passes to giflib once the handle is accepted.
 */
#include "gif_file.h"

#include <fcntl.h>
#include <gif_lib.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace picgen {

namespace {

struct MapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// A GIF colour table holds a power of two entries.
int TableSize(std::size_t colours) {
    // Starts at 2, so 0, 1 or 2 colours give 2, while 5 colours go 2, 4, 8.
    int size = 2;
    while (static_cast<std::size_t>(size) < colours) size *= 2;
    return size;
}

}  // namespace

bool WriteGif(const IndexedPicture& picture, const std::string& path, std::string& error) {
    const int tableSize = TableSize(picture.colours.size());
    std::vector<GifColorType> table(static_cast<std::size_t>(tableSize), GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < picture.colours.size(); ++i) {
        table[i] = GifColorType{static_cast<GifByteType>(qRed(picture.colours[i])),
                                static_cast<GifByteType>(qGreen(picture.colours[i])),
                                static_cast<GifByteType>(qBlue(picture.colours[i]))};
    }
    std::unique_ptr<ColorMapObject, MapDeleter> map(GifMakeMapObject(tableSize, table.data()));
    if (!map) {
        error = "no colour table";
        return false;
    }

    // Opened here rather than by giflib, which would make the file readable by its owner only.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0) {
        error = "cannot create the file";
        return false;
    }
    int code = 0;
    GifFileType* gif = EGifOpenFileHandle(file, &code);
    if (gif == nullptr) {
        // giflib has not taken the file over at this point, so it is closed here; later
        // EGifCloseFile does that.
        close(file);
        error = GifErrorString(code);
        return false;
    }
    // Must come before the screen descriptor, which is written together with the version stamp.
    EGifSetGifVersion(gif, true);
    bool written = EGifPutScreenDesc(gif, picture.width, picture.height, GifBitSize(tableSize), 0, map.get()) == GIF_OK;
    if (written && picture.transparentIndex >= 0) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.UserInputFlag = false;
        control.DelayTime = 0;
        control.TransparentColor = picture.transparentIndex;
        GifByteType extension[4];
        const std::size_t length = EGifGCBToExtension(&control, extension);
        written = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) == GIF_OK;
    }
    written = written && EGifPutImageDesc(gif, 0, 0, picture.width, picture.height, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> row(static_cast<std::size_t>(picture.width));
    for (int y = 0; written && y < picture.height; ++y) {
        const auto* source = picture.pixels.data() + static_cast<std::size_t>(y) * picture.width;
        // EGifPutLine takes a writable buffer, so the row is copied out of the const picture.
        row.assign(source, source + picture.width);
        written = EGifPutLine(gif, row.data(), picture.width) == GIF_OK;
    }
    // Read before the close, which frees gif.
    if (!written) error = GifErrorString(gif->Error);
    if (EGifCloseFile(gif, &code) != GIF_OK && written) {
        error = GifErrorString(code);
        written = false;
    }
    return written;
}

}  // namespace picgen
