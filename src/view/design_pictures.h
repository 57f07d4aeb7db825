// The pictures the windows carry from their design rather than from the game's numbered pictures. They live in
// the same catalogue under ids of their own, above every numbered picture.
#pragma once

#include <span>

#include "view/picture_catalogue.h"
#include "view/picture_sizes.h"

namespace tandrel {

namespace design {
inline constexpr int kTableLarge = 1000;      // 1024 x 768, the felt table
inline constexpr int kTableSmall = 1001;      // 800 x 600
inline constexpr int kTopBar = 1002;          // 1024 x 94, three player plates
inline constexpr int kBottomBar = 1003;       // 1024 x 117, the own plate
inline constexpr int kClock = 1004;           // 81 x 39, the word for time
inline constexpr int kShuffleBanner = 1005;   // 185 x 35
inline constexpr int kWaitingNote = 1006;     // 212 x 25
inline constexpr int kSliderBar = 1007;       // 214 x 9
inline constexpr int kSliderKnob = 1008;      // 35 x 20
inline constexpr int kBetBox = 1009;          // 91 x 35
inline constexpr int kBrand = 1010;           // 82 x 80
inline constexpr int kSkin = 1011;            // 46 x 220, the frame pieces
inline constexpr int kMinimiseNormal = 1012;  // frame buttons, 26 x 17 each: they sit inside the 20-pixel top edge
inline constexpr int kMinimiseHover = 1013;
inline constexpr int kMinimisePressed = 1014;
inline constexpr int kCloseNormal = 1015;
inline constexpr int kCloseHover = 1016;
inline constexpr int kClosePressed = 1017;
inline constexpr int kHandCursor = 1018;          // 32 x 32, hot spot at 12, 4
inline constexpr int kWindowIcon = 1019;          // 16 x 16, shown in the frame's top-left corner
inline constexpr int kSpeechBubble0 = 1020;       // 174 x 92, tail lower left pointing down
inline constexpr int kSpeechBubble1 = 1021;       // 198 x 92, tail on the left
inline constexpr int kSpeechBubble2 = 1022;       // 208 x 104, tail upper left pointing up
inline constexpr int kSpeechBubble3 = 1023;       // 208 x 104, tail on the right
inline constexpr int kExitDialog = 1030;          // 320 x 180, frmExit
inline constexpr int kMessageWindow = 1031;       // 319 x 180, frmOtherExit
inline constexpr int kHistoryBoard = 1032;        // 655 x 454, Hero
inline constexpr int kInformationCard = 1033;     // 220 x 330, Information
inline constexpr int kResultWindow = 1034;        // 392 x 224, suanfen
inline constexpr int kPhraseWindow = 1035;        // 319 x 180, huifu
inline constexpr int kSoundSettings = 1036;       // 220 x 330, VosSet
inline constexpr int kWinMark = 1037;             // 36 x 36, the mark for a win on the result window
inline constexpr int kLossMark = 1038;            // 36 x 36, the mark for a loss
inline constexpr int kSoundLabelMusic = 1039;     // 91 x 35 row labels of VosSet: background music
inline constexpr int kSoundLabelSystem = 1040;    // system sounds
inline constexpr int kSoundLabelFunction = 1041;  // function sounds
inline constexpr int kSoundLabelTable = 1042;     // table colour
}  // namespace design

std::span<const PictureRange> DesignPictureRanges();

// Adds the natural size of every design picture to the catalogue.
void AddDesignPictures(PictureCatalogue& catalogue);

}  // namespace tandrel
