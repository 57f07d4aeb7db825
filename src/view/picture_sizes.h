// The natural size of every numbered picture the program carries, group by group. The catalogue is filled from
// these groups, and the picture generator draws from the same groups, so a drawn picture always has the size the
// core gives its item.
#pragma once

#include <span>

#include "view/picture_catalogue.h"

namespace tandrel {

// The ids first..last, all of one size.
struct PictureRange {
    int first = 0;
    int last = 0;
    PictureSize size;
};

std::span<const PictureRange> ResourcePictureRanges();

// Adds every numbered picture to the catalogue.
void AddResourcePictures(PictureCatalogue& catalogue);

}  // namespace tandrel
