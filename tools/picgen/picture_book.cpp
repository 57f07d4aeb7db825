/*
 * Turns a picture id into a call of the painter that draws it. DrawPicture tests the numbered
 * groups from top to bottom and derives a suit, rank, button, state or frame from the id's offset
 * in its group. Ids outside these groups go to DrawDesignPicture, which matches named ids and
 * throws for one it does not know. Some results get a matte here, the colour into which Quantise
 * blends soft edges. Whatever the route, the canvas size is checked before the picture is
 * returned.
 */
#include "picture_book.h"

#include <stdexcept>
#include <string>

#include "bubbles.h"
#include "buttons.h"
#include "cards.h"
#include "coins.h"
#include "dialogs.h"
#include "faces.h"
#include "marks.h"
#include "paint_kit.h"
#include "table_art.h"
#include "view/design_pictures.h"

namespace picgen {

namespace {

// Buttons of the bottom bar lie on its dark wood.
const QColor kBarWood(66, 36, 18);

bool In(int id, int first, int last) { return id >= first && id <= last; }

// Variants run normal, hover, pressed; a number other than 1 or 2 counts as normal.
ButtonState StateOfVariant(int variant) {
    return variant == 1 ? ButtonState::Hover : (variant == 2 ? ButtonState::Pressed : ButtonState::Normal);
}

// Face codes 16 * suit + rank, rank 3..13 for three..king, 14 for the ace and 15 for the two.
Drawn DrawLargeCard(int code, QSize size) {
    // These codes would otherwise decode as suit 1 with ranks 0 to 2, which are not card ranks, so
    // they must be caught before the division.
    if (code == 16 || code == 17) return DrawJoker(code == 17, size);
    if (code == 18) return DrawCardBack(size);
    const int rank = code % 16;
    // The painter wants the ace as 1 and the two as 2: code 30 is 16 * 1 + 14, so suit 1, rank 1.
    return DrawCardFace(code / 16, rank == 14 ? 1 : (rank == 15 ? 2 : rank), size);
}

// 300 + 13 * suit + rank with the ace as 1; 353 and 354 the jokers.
Drawn DrawSmallCard(int id, QSize size) {
    if (id >= 353) return DrawJoker(id == 354, size);
    // Counting from zero makes both parts plain divisions: id 314 gives n = 13, suit 1, rank 1,
    // and id 352 gives n = 51, suit 3, rank 13.
    const int n = id - 301;
    return DrawCardFace(n / 13, n % 13 + 1, size);
}

// Replaces a matte the painter may have set itself. It matters to Quantise only; WritePng looks at
// the backdrop instead.
Drawn WithMatte(Drawn drawn, const QColor& matte) {
    drawn.matte = matte;
    return drawn;
}

Drawn DrawKeypad(int id, QSize size) {
    if (id == 210) return DrawKeypadKey(QStringLiteral("最大"), 0, ButtonState::Normal, size);
    if (id == 211) return DrawKeypadKey(QStringLiteral("重置"), 0, ButtonState::Normal, size);
    // Must come before the offset from 212 is taken, which would turn 405 into 193 instead of
    // digit 5 in style 2.
    if (id >= 400) return DrawKeypadKey(QString::number(id - 400), 2, ButtonState::Normal, size);
    // Two rows of digits, then the first style's digits again, pressed.
    const int n = id - 212;
    // Id 225 gives n = 13, so digit 3 in style 1.
    if (n < 20) return DrawKeypadKey(QString::number(n % 10), n / 10, ButtonState::Normal, size);
    return DrawKeypadKey(QString::number(n - 20), 0, ButtonState::Pressed, size);
}

// Relies on DrawPicture admitting only 100 to 104 and 580 to 585: the rising limits then pick the
// word, and the rest of the id is the bubble's number from 0.
Drawn DrawWordBubbleFor(int id, QSize size) {
    const QColor lose(50, 80, 150);
    const QColor win(214, 36, 24);
    if (id <= 101) return DrawWordBubble(QStringLiteral("输"), lose, id - 100, size);
    if (id <= 104) return DrawWordBubble(QStringLiteral("赢"), win, id - 102, size);
    if (id <= 582) return DrawWordBubble(QStringLiteral("放弃"), QColor(90, 90, 100), id - 580, size);
    return DrawWordBubble(QStringLiteral("看牌"), QColor(20, 120, 90), id - 583, size);
}

Drawn DrawDesignPicture(int id, QSize size) {
    using namespace tandrel::design;
    switch (id) {
        case kTableLarge:
        case kTableSmall:
            return DrawTable(size);
        case kTopBar:
            return DrawTopBar(size);
        case kBottomBar:
            return DrawBottomBar(size);
        case kClock:
            return DrawClock(size);
        case kShuffleBanner:
            return DrawShuffleBanner(size);
        case kWaitingNote:
            return DrawWaitingNote(size);
        case kSliderBar:
            return DrawSliderBar(size);
        case kSliderKnob:
            return DrawSliderKnob(size);
        case kBetBox:
            return DrawBetBox(size);
        case kBrand:
            return DrawBrand(size);
        case kSkin:
            return DrawSkin(size);
        case kMinimiseNormal:
        case kMinimiseHover:
        case kMinimisePressed:
            // The offset is the state DrawFrameButton expects, 0 normal, 1 hover, 2 pressed, so
            // the three ids must be consecutive and in this order. The close button below relies
            // on the same.
            return DrawFrameButton(false, id - kMinimiseNormal, size);
        case kCloseNormal:
        case kCloseHover:
        case kClosePressed:
            return DrawFrameButton(true, id - kCloseNormal, size);
        case kHandCursor:
            return DrawHandCursor(size);
        case kWindowIcon:
            return DrawWindowIcon(size);
        case kSpeechBubble0:
        case kSpeechBubble1:
        case kSpeechBubble2:
        case kSpeechBubble3:
            // The four ids must be consecutive, since the offset tells the painter which bubble to
            // draw.
            return DrawSpeechBubble(id - kSpeechBubble0, size);
        case kExitDialog:
            return DrawExitDialog(size);
        case kMessageWindow:
            return DrawMessageWindow(size);
        case kHistoryBoard:
            return DrawHistoryBoard(size);
        case kInformationCard:
            return DrawInformationCard(size);
        case kResultWindow:
            return DrawResultWindow(size);
        case kPhraseWindow:
            return DrawPhraseWindow(size);
        case kSoundSettings:
            return DrawSoundSettings(size);
        case kWinMark:
        case kLossMark:
            return WithMatte(DrawResultMark(id == kWinMark, size), kResultPaper);
        case kSoundLabelMusic:
            return WithMatte(DrawSoundLabel(QStringLiteral("背景音乐"), size), kPanel);
        case kSoundLabelSystem:
            return WithMatte(DrawSoundLabel(QStringLiteral("系统声音"), size), kPanel);
        case kSoundLabelFunction:
            return WithMatte(DrawSoundLabel(QStringLiteral("功能声音"), size), kPanel);
        case kSoundLabelTable:
            return WithMatte(DrawSoundLabel(QStringLiteral("牌桌颜色"), size), kPanel);
        default:
            // Also reached by numbered ids that fall in the gaps between DrawPicture's groups.
            throw std::invalid_argument("no painter for picture " + std::to_string(id));
    }
}

}  // namespace

Drawn DrawPicture(int id, QSize size) {
    Drawn drawn;
    if (id == 1) {
        drawn = DrawHandshake(size);
    } else if (In(id, 3, 63)) {
        drawn = DrawLargeCard(id, size);
    } else if (In(id, 100, 104) || In(id, 580, 585)) {
        drawn = DrawWordBubbleFor(id, size);
    } else if (In(id, 150, 169)) {
        const int n = id - 150;
        // Ids go in pairs, normal then hover: 157 gives n = 7, button 3 under the mouse.
        drawn = WithMatte(DrawActionButton(n / 2, n % 2 ? ButtonState::Hover : ButtonState::Normal, size), kBarWood);
    } else if (In(id, 170, 177)) {
        drawn = WithMatte(DrawDialogButton(id - 170, size), kPanel);
    } else if (In(id, 210, 239) || In(id, 400, 409)) {
        drawn = DrawKeypad(id, size);
    } else if (In(id, 240, 259)) {
        drawn = DrawFace(id - 240, size);
    } else if (id == 260) {
        drawn = DrawBrandCard(size);
    } else if (id == 278) {
        drawn = DrawBankerMark(size);
    } else if (In(id, 280, 282)) {
        drawn = DrawReadyMark(size);
    } else if (In(id, 283, 300)) {
        // The small set continues the pairs after send: 283 is the chat button.
        const int n = id - 281;
        drawn = WithMatte(DrawActionButton(n / 2, n % 2 ? ButtonState::Hover : ButtonState::Normal, size), kBarWood);
    } else if (In(id, 301, 354)) {
        drawn = DrawSmallCard(id, size);
    } else if (In(id, 506, 509)) {
        // The two phrases alternate within each state: 506 and 507 are normal, 508 and 509 the
        // same two hovered.
        drawn = WithMatte(DrawPhraseButton((id - 506) % 2, id >= 508 ? ButtonState::Hover : ButtonState::Normal, size),
                          kBarWood);
    } else if (In(id, 520, 579)) {
        // 520 to 549 and 550 to 579 show the same ten buttons in three variants each, so the sets
        // differ by the requested size alone. Id 556 gives n = 6, button 2, normal.
        const int n = (id - 520) % 30;
        drawn = DrawChoiceButton(n / 3, StateOfVariant(n % 3), size);
    } else if (In(id, 586, 589)) {
        drawn = DrawCompareButton(id % 2 == 1, size);
    } else if (id == 590 || id == 592 || id == 594) {
        // The states here run normal, pressed, hover, unlike the order in StateOfVariant.
        drawn = DrawBetButton(id == 590 ? ButtonState::Normal : (id == 592 ? ButtonState::Pressed : ButtonState::Hover),
                              size);
    } else if (In(id, 591, 595)) {
        // The even ids of this range were taken by the branch above, so only 591, 593 and 595
        // arrive here; the order of the two tests matters.
        drawn = DrawRaiseBadge(size);
    } else if (In(id, 601, 800)) {
        static constexpr int kValues[] = {5, 10, 20, 50, 100};
        // Each value has 40 ids, the same 20 frames twice: 650 gives n = 49, value 10, frame 9.
        const int n = id - 601;
        drawn = DrawCoinFrame(kValues[n / 40], n % 20, size);
    } else if (id == 801 || id == 802) {
        drawn = DrawVersus(size);
    } else if (In(id, 900, 913)) {
        drawn = DrawHandTypeBadge(id - 900, size);
    } else {
        drawn = DrawDesignPicture(id, size);
    }
    // The image counts canvas pixels, so at density 2 a picture of 100 x 50 must measure 200 x
    // 100.
    if (drawn.image.size() != size * CanvasDensity::Current()) {
        throw std::logic_error("picture " + std::to_string(id) + " drawn at the wrong size");
    }
    return drawn;
}

}  // namespace picgen
