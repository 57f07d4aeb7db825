// The decoded pictures the shell draws, by resource id. Each picture is read from the program's resources the
// first time it is asked for and kept; a picture the resources lack is drawn as a labelled placeholder.
#pragma once

#include <QImage>
#include <unordered_map>

class QPainter;
class QRect;

namespace tandrel {

class PictureSource {
  public:
    // The picture with this id, or nullptr when there is none.
    const QImage* Find(int id);
    // Supplies a picture directly, ahead of the resources.
    void AddPicture(int id, QImage image);

    // A framed grey box with the id written in it, standing in for a missing picture.
    static void DrawPlaceholder(QPainter& painter, const QRect& rect, int id);

  private:
    // Null images record ids already looked for and missing, so a miss is not read again on every paint.
    std::unordered_map<int, QImage> pictures_;
};

}  // namespace tandrel
