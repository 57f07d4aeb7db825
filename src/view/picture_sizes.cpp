/*
 * Feeds the picture catalogue with picture sizes from two tables of id ranges, one for the
 * numbered resource pictures and one for the design pictures. AddRanges spreads a range into one
 * catalogue entry per id. Form::SetPicture later looks the size up there, so the tables have to be
 * loaded before items are given their pictures: an item set earlier keeps whatever size it had.
 * The tables can also be read directly as spans, without a catalogue.
 */
#include "view/picture_sizes.h"

#include <array>

#include "view/design_pictures.h"

namespace tandrel {

namespace {

// Sizes are in pixels, width first; the named ones are those that several ranges below share.
constexpr PictureSize kLargeCard{92, 122};
constexpr PictureSize kBigBubble{131, 102};
constexpr PictureSize kBubble{129, 100};
constexpr PictureSize kLargeCoin{40, 40};
constexpr PictureSize kSmallCoin{31, 31};

// Coin spin frames: 40 per coin value, the 20 large frames before the 20 small ones.
constexpr PictureRange CoinFrames(int coin, bool large) {
    // Coin 2 has its large frames at 681 to 700 and its small ones at 701 to 720. The five coins
    // in the table fill 601 to 800, right up to the next range at 801, so a sixth coin would run
    // into it.
    const int first = 601 + 40 * coin + (large ? 0 : 20);
    return {first, first + 19, large ? kLargeCoin : kSmallCoin};
}

// Where a group lists two sizes without naming ids, the first picture of each kind has the first size: the word
// bubbles 100 (lose), 102 (win), 580 (give up), 583 (look at cards), and the keys 210, 211 (max, reset).
constexpr std::array kResourceRanges{
    PictureRange{1, 1, {50, 45}},
    PictureRange{3, 17, kLargeCard},
    PictureRange{18, 18, {85, 120}},
    PictureRange{19, 31, kLargeCard},
    PictureRange{35, 47, kLargeCard},
    PictureRange{51, 63, kLargeCard},
    PictureRange{100, 100, kBigBubble},
    PictureRange{101, 101, kBubble},
    PictureRange{102, 102, kBigBubble},
    PictureRange{103, 104, kBubble},
    PictureRange{150, 151, {48, 30}},
    PictureRange{152, 169, {55, 31}},
    PictureRange{170, 173, {70, 29}},
    PictureRange{174, 177, {64, 26}},
    PictureRange{210, 211, {62, 38}},
    PictureRange{212, 239, {44, 38}},
    PictureRange{240, 240, {85, 90}},
    PictureRange{241, 241, {87, 92}},
    PictureRange{242, 259, {85, 90}},
    PictureRange{260, 260, {78, 103}},
    PictureRange{278, 278, {36, 24}},
    PictureRange{280, 282, {70, 29}},
    PictureRange{283, 300, {43, 24}},
    PictureRange{301, 354, {72, 95}},
    PictureRange{400, 409, {44, 38}},
    PictureRange{506, 509, {60, 15}},
    PictureRange{520, 531, {78, 33}},
    PictureRange{532, 546, {40, 40}},
    PictureRange{547, 549, {55, 55}},
    PictureRange{550, 561, {84, 36}},
    PictureRange{562, 576, {31, 31}},
    PictureRange{577, 579, {42, 42}},
    PictureRange{580, 580, kBigBubble},
    PictureRange{581, 582, kBubble},
    PictureRange{583, 583, kBigBubble},
    PictureRange{584, 585, kBubble},
    PictureRange{586, 587, {55, 55}},
    PictureRange{588, 589, {42, 42}},
    PictureRange{590, 590, {78, 33}},
    PictureRange{591, 591, {55, 55}},
    PictureRange{592, 592, {78, 33}},
    PictureRange{593, 593, {42, 42}},
    PictureRange{594, 594, {78, 33}},
    PictureRange{595, 595, {42, 42}},
    CoinFrames(0, true),
    CoinFrames(0, false),
    CoinFrames(1, true),
    CoinFrames(1, false),
    CoinFrames(2, true),
    CoinFrames(2, false),
    CoinFrames(3, true),
    CoinFrames(3, false),
    CoinFrames(4, true),
    CoinFrames(4, false),
    PictureRange{801, 801, {92, 49}},
    PictureRange{802, 802, {70, 37}},
    PictureRange{900, 900, {47, 43}},
    PictureRange{901, 901, {81, 43}},
    PictureRange{902, 909, {99, 43}},
    PictureRange{910, 910, {84, 43}},
    PictureRange{911, 912, {82, 43}},
    PictureRange{913, 913, {56, 31}},
};

// Lets a lone picture stand in the same table as the ranges, with its id as both first and last;
// std::array can only deduce its type when the rows are all PictureRange.
constexpr PictureRange Single(int id, PictureSize size) { return {id, id, size}; }

// A row from one named constant to another covers every id between them. Those constants must
// therefore stay in ascending order, with no picture of another size numbered in between.
constexpr std::array kDesignRanges{
    Single(design::kTableLarge, {1024, 768}),
    Single(design::kTableSmall, {800, 600}),
    Single(design::kTopBar, {1024, 94}),
    Single(design::kBottomBar, {1024, 117}),
    Single(design::kClock, {81, 39}),
    Single(design::kShuffleBanner, {185, 35}),
    Single(design::kWaitingNote, {212, 25}),
    Single(design::kSliderBar, {214, 9}),
    Single(design::kSliderKnob, {35, 20}),
    Single(design::kBetBox, {91, 35}),
    Single(design::kBrand, {82, 80}),
    Single(design::kSkin, {46, 220}),
    PictureRange{design::kMinimiseNormal, design::kClosePressed, {26, 17}},
    Single(design::kHandCursor, {32, 32}),
    Single(design::kWindowIcon, {16, 16}),
    Single(design::kSpeechBubble0, {174, 92}),
    Single(design::kSpeechBubble1, {198, 92}),
    Single(design::kSpeechBubble2, {208, 104}),
    Single(design::kSpeechBubble3, {208, 104}),
    Single(design::kExitDialog, {320, 180}),
    Single(design::kMessageWindow, {319, 180}),
    Single(design::kHistoryBoard, {655, 454}),
    Single(design::kInformationCard, {220, 330}),
    Single(design::kResultWindow, {392, 224}),
    Single(design::kPhraseWindow, {319, 180}),
    Single(design::kSoundSettings, {220, 330}),
    PictureRange{design::kWinMark, design::kLossMark, {36, 36}},
    PictureRange{design::kSoundLabelMusic, design::kSoundLabelTable, {91, 35}},
};

// Both ends of a range are included: 170 to 173 makes four entries of 70 by 29. Add overwrites, so
// where ranges overlap the later one decides the size, and a range whose last id lies below its
// first adds nothing.
void AddRanges(PictureCatalogue& catalogue, std::span<const PictureRange> ranges) {
    for (const PictureRange& range : ranges) {
        for (int id = range.first; id <= range.last; ++id) catalogue.Add(id, range.size);
    }
}

}  // namespace

// The span points into a constant table with static storage, so a caller may keep it for as long
// as the program runs.
std::span<const PictureRange> ResourcePictureRanges() { return kResourceRanges; }

std::span<const PictureRange> DesignPictureRanges() { return kDesignRanges; }

// Adds to what the catalogue already holds without clearing it, so a repeated call just stores the
// same sizes again.
void AddResourcePictures(PictureCatalogue& catalogue) { AddRanges(catalogue, kResourceRanges); }

// Design pictures share one id space with the resource pictures, so their ids must not coincide
// with those, or whichever table is loaded second would replace the other's size.
void AddDesignPictures(PictureCatalogue& catalogue) { AddRanges(catalogue, kDesignRanges); }

}  // namespace tandrel
