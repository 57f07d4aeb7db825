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

// The ButtonPicId entries of button 2's start picture and of its continue picture.
inline constexpr int kStartPicture = 4;
inline constexpr int kContinuePicture = 6;

// The ButtonPicId entry of a command button's normal picture; its hover picture is the next entry. Button i shows
// pair i, except that button 2 shows the start or the continue pair and buttons 3..8 the pairs after them.
constexpr int ActionButtonPicture(int button, bool start) {
    if (button < 2) return 2 * button;
    if (button == 2) return start ? kStartPicture : kContinuePicture;
    return 2 * button + 2;
}
// OperationPicId holds three pictures per choice: normal, hover and pressed.
inline constexpr int kPicturesPerChoice = 3;
// The bet button's pictures: normal, hover and pressed.
inline constexpr int kBetButtonPicture = 590;
inline constexpr int kBetButtonHoverPicture = 594;
inline constexpr int kBetButtonPressedPicture = 592;
// The phrase buttons' pictures, normal and hover.
inline constexpr std::array<int, 2> kPhraseButtonPictures = {506, 507};
inline constexpr std::array<int, 2> kPhraseButtonHoverPictures = {508, 509};
// DialogButtonPicId entries: OK and its hover, Cancel and its hover; the same at either scale.
inline constexpr int kDialogOk = 0;
inline constexpr int kDialogOkHover = 1;
inline constexpr int kDialogCancel = 2;
inline constexpr int kDialogCancelHover = 3;
inline constexpr int kFirstDialogButtonPicture = 170;

}  // namespace tandrel
