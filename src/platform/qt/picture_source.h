// The decoded pictures the shell draws, by resource id. Each picture is read from the program's resources the
// first time it is asked for and kept; a picture the resources lack is drawn as a labelled placeholder.
//
// Every picture also comes drawn at twice its size, for screens of more than one device pixel per pixel: that set
// lives in a resource file beside the program, named once at start and read when the first such picture is wanted
// (pictures are drawn on the window thread only). Such a picture carries a device pixel ratio
// of 2, so it is placed and sized in the same (logical) pixels as the plain one.
#pragma once

#include <QImage>
#include <QString>
#include <unordered_map>

class QPainter;
class QRect;

namespace tandrel {

// The file of the double-size pictures, in the program's folder.
inline constexpr char kDoubleSizePicturesFile[] = "pictures@2x.rcc";

// Makes the double-size pictures in `folder` available to every PictureSource; false when the file is missing or
// unreadable, and the plain pictures are then drawn on every screen (as they are when it proves unreadable later).
bool RegisterDoubleSizePictures(const QString& folder);

// The device pixel ratio of what the painter paints on: 2 on a 200 % screen and on an image made for one.
qreal DevicePixelRatioOf(const QPainter& painter);

class PictureSource {
public:
    // The picture with this id for a device of the given pixel ratio, or nullptr when there is none: the double-size
    // one above a ratio of 1 when there is one, else the plain one.
    const QImage* Find(int id, qreal devicePixelRatio = 1);
    // Supplies a picture directly, ahead of the resources, for every device.
    void AddPicture(int id, QImage image);

    // A framed grey box with the id written in it, standing in for a missing picture.
    static void DrawPlaceholder(QPainter& painter, const QRect& rect, int id);

private:
    using Pictures = std::unordered_map<int, QImage>;
    // `compiledIn`: the picture's bytes lie in the program's own file, whose pages can be let go once decoded.
    static const QImage* Load(Pictures& pictures, int id, const QString& path, qreal devicePixelRatio, bool compiledIn);

    // Null images record ids already looked for and missing, so a miss is not read again on every paint.
    Pictures plain_;
    Pictures doubleSize_;
};

}  // namespace tandrel
