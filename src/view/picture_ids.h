// Which resource picture shows which game thing, for the large or the small picture set.
#pragma once

#include <array>

namespace tandrel {

struct PictureIds {
    std::array<int, 64> CardPicId{};  // by face code 16 * suit + rank; 0 where no face code uses the entry
    std::array<int, 20> ButtonPicId{};
    std::array<int, 8> DialogButtonPicId{};
    std::array<int, 20> FacePicId{};
    std::array<int, 4> ReadyPicId{};
    int BankerMarkPicId = 0;
    std::array<int, 33> OperationPicId{};
};

// Fills every table for the given layout scale (1 for the large set, anything else for the small one).
void InitPictureIds(PictureIds& ids, float scale);

// The entry of ButtonPicId that the continue button shows.
inline constexpr int kContinuePicture = 6;
// OperationPicId holds three pictures per choice: normal, hover and pressed.
inline constexpr int kPicturesPerChoice = 3;
// The bet button's picture.
inline constexpr int kBetButtonPicture = 590;

}  // namespace tandrel
