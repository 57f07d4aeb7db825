/*
 * Gives three windows of the table their look: background picture, opacity, fonts, colours and
 * item places, from constants in twips that become pixels on the way into the form. Each Load
 * function dresses the form itself first, then goes through its seats or rows and styles, places
 * and shows or hides the items there. They write fixed values into controls the view already
 * holds; the card's captions are created here, so they are looked up before being added. Names,
 * scores and player values get no text here.
 */
#include "records/board_windows.h"

#include <stdexcept>
#include <string>

#include "view/design_pictures.h"
#include "view/form.h"
#include "view/table_controls.h"
#include "view/table_view.h"

namespace tandrel {

namespace {

// The windows are designed in twips; their items lie in pixels of the window.
double Px(int twips) { return static_cast<double>(twips) / kTwipsPerPixel; }

// Colours are 0x00BBGGRR.
constexpr std::uint32_t kListBack = 0x80C0FF;
// Blue 0x80 under full green and full red gives a pale yellow.
constexpr std::uint32_t kBoardText = 0x80FFFF;
constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kNameBlue = 0xC00000;
// Translucency of the windows (of 255).
constexpr int kBoardOpacity = 200;
constexpr int kResultOpacity = 210;

const ItemFont kBoardFont{u"宋体", 10.5, true};
const ItemFont kTotalFont{u"宋体", 12, true};
const ItemFont kNameFont{u"宋体", 12};
const ItemFont kResultFont{u"宋体", 12, true};
const ItemFont kCaptionFont{u"隶书", 14.25, true};
const ItemFont kValueFont{u"宋体", 12};

// A place and size in twips; the brace lists below depend on this field order.
struct Box {
    int left;
    int top;
    int width;
    int height;
};

// All four numbers are converted here, so callers pass twips and must not apply Px themselves.
void Place(Form& form, Item& item, const Box& box) {
    form.Move(item, Px(box.left), Px(box.top), Px(box.width), Px(box.height));
}

void Style(Item& item, const ItemFont& font, std::uint32_t colour) {
    item.font = font;
    item.foreColor = colour;
}

// The look is written straight into the form's fields and Touch follows, so a new field belongs
// above that call.
void DressWindow(Form& form, int background, int opacity) {
    form.backgroundPictureId = background;
    form.opacity = opacity;
    form.borderless = true;
    form.Touch();
}

// History board, twips.
constexpr int kBoardSeats = 4;
constexpr int kHeadingTop = 480;
constexpr int kIdLefts[kBoardSeats] = {2640, 4560, 6480, 8520};
// A name ends before the next column's face, and the last one inside the board.
constexpr int kIdWidth = 1200;
// Measured against the names: the first runs from 2640 to 3840 and the second face starts at 3960;
// the third ends at 7680, before the face at 7920.
constexpr int kFaceLefts[kBoardSeats] = {2040, 3960, 5880, 7920};
constexpr int kFaceTop = 360;
constexpr int kFaceSide = 615;
constexpr int kListTop = 1140;
// The lists end at 1140 + 4650 = 5790, which leaves 330 twips above the totals.
constexpr int kListHeight = 4650;
constexpr int kGradeLefts[kBoardSeats] = {2010, 3930, 5880, 7890};
// Must stay below the smallest distance between neighbouring lists, 1920 twips (2010 to 3930), or
// the columns overlap.
constexpr int kGradeWidth = 1900;
constexpr int kTotalTop = 6120;
constexpr int kTotalLefts[kBoardSeats] = {2160, 4080, 6000, 8040};
constexpr int kTotalWidth = 1500;
constexpr int kTextHeight = 360;
constexpr int kCloseSide = 405;
constexpr int kCloseTop = 90;
constexpr int kCloseRight = 90;

void StyleList(Item& list) {
    Style(list, kBoardFont, kBlack);
    list.backColor = kListBack;
    list.backTransparent = false;
}

void ShowAt(Form& form, Item& item, const Box& box) {
    Place(form, item, box);
    form.SetVisible(item, true);
}

// History board rows and totals.
void DressBoardColumns(HistoryBoardControls& hero) {
    Form& board = hero.form;
    Item& rounds = hero.Num;
    StyleList(rounds);
    ShowAt(board, rounds, {90, kListTop, 1845, kListHeight});
    // One index picks a seat's name, face, list and total together, so the arrays of left edges
    // must all keep the same seat order.
    for (int p = 0; p < kBoardSeats; ++p) {
        Item& name = hero.ID[p];
        Style(name, kBoardFont, kBoardText);
        ShowAt(board, name, {kIdLefts[p], kHeadingTop, kIdWidth, kTextHeight});
        Item& face = hero.Tou[p];
        face.stretch = true;
        ShowAt(board, face, {kFaceLefts[p], kFaceTop, kFaceSide, kFaceSide});
        Item& grades = hero.Grade[p];
        StyleList(grades);
        ShowAt(board, grades, {kGradeLefts[p], kListTop, kGradeWidth, kListHeight});
        Item& total = hero.sunScore[p];
        Style(total, kTotalFont, kRed);
        total.align = TextAlign::Center;
        ShowAt(board, total, {kTotalLefts[p], kTotalTop, kTotalWidth, kTextHeight});
    }
}

// Result window, twips.
constexpr int kResultRows = 4;
// The steps are 360, 480 and 360, so the rows stand as two pairs; a row height of 300 fits even
// the smaller step.
constexpr int kResultTops[kResultRows] = {1440, 1800, 2280, 2640};
constexpr int kExtraTops[kResultRows] = {1320, 1680, 2160, 2520};
constexpr int kMarkTops[kResultRows] = {1320, 1740, 2160, 2640};
constexpr int kNameLeft = 600;
constexpr int kNameWidth = 1920;
constexpr int kAmountLeft = 2640;
constexpr int kAmountWidth = 1700;
constexpr int kExtraLeft = 6000;
constexpr int kMarkLeft = 4440;
constexpr int kRowHeight = 300;

constexpr int kFirstRowTop = 600;
constexpr int kRowStep = 480;
constexpr int kCaptionLeft = 360;
constexpr int kFirstCaptionLeft = 330;
constexpr int kValueLeft = 1920;
constexpr int kCaptionHeight = 420;
// ShowPlayerInfo fills the values in this same order, so moving a caption here means moving its
// value there.
constexpr const char16_t* kCaptions[kInformationRows] = {u"玩家昵称", u"性    别", u"所 在 地",
                                                         u"积    分", u"信 用 度", u"登录次数",
                                                         u"掉线次数", u"胜场次数", u"败场次数"};

// The row captions are fixed text of the card's design, made with its look the first time it is used.
Item& CaptionItem(Form& card, int row) {
    // Without this lookup, each dressing of the card would add another caption for the same row.
    if (Item* caption = card.Find("Caption", row)) return *caption;
    Item& caption = card.Add("Caption", ItemKind::Text, row);
    caption.caption = kCaptions[row];
    return caption;
}

}  // namespace

// Turns the null of a failed search into an exception carrying the name, so callers can use the
// reference without a test.
Form& Window(TableView& view, const std::string& name) {
    Form* form = view.model.FindForm(name);
    if (form == nullptr) throw std::logic_error("no window " + name);
    return *form;
}

Form& LoadHistoryBoard(TableView& view) {
    HistoryBoardControls& hero = view.ui.Hero;
    Form& board = hero.form;
    DressWindow(board, design::kHistoryBoard, kBoardOpacity);
    Item& heading = hero.Label1;
    Style(heading, kBoardFont, kBoardText);
    ShowAt(board, heading, {720, kHeadingTop, 1200, kTextHeight});
    Item& totals = hero.Label2;
    Style(totals, kBoardFont, kBoardText);
    ShowAt(board, totals, {480, kTotalTop, 1500, kTextHeight});
    DressBoardColumns(hero);
    // Two closing spots side by side in the top right corner; the board's picture draws them.
    for (int i = 0; i < 2; ++i) {
        Item& close = hero.Image1[i];
        close.handCursor = true;
        // Counted leftwards from the board's right edge: spot 0 starts 495 twips inside it and
        // spot 1 starts 900 inside it, so the two touch without overlapping.
        ShowAt(board, close, {board.width - kCloseRight - (i + 1) * kCloseSide, kCloseTop, kCloseSide, kCloseSide});
    }
    return board;
}

Form& LoadResultWindow(TableView& view) {
    Form& result = view.ui.suanfen.form;
    DressWindow(result, design::kResultWindow, kResultOpacity);
    for (int p = 0; p < kResultRows; ++p) {
        Item& name = view.ui.suanfen.sf[p];
        Style(name, kNameFont, kNameBlue);
        ShowAt(result, name, {kNameLeft, kResultTops[p], kNameWidth, kRowHeight});
        // The array sf is used in blocks of four: names at p, amounts at p + 4 and further amounts
        // at p + 8. Row 2 therefore owns entries 2, 6 and 10.
        Item& amount = view.ui.suanfen.sf[p + 4];
        Style(amount, kResultFont, kWhite);
        ShowAt(result, amount, {kAmountLeft, kResultTops[p], kAmountWidth, kRowHeight});
        // The further amounts are kept for the record only.
        Item& extra = view.ui.suanfen.sf[p + 8];
        Style(extra, kResultFont, kRed);
        Place(result, extra, {kExtraLeft, kExtraTops[p], kAmountWidth, kRowHeight});
        result.SetVisible(extra, false);
        Item& mark = view.ui.suanfen.Image1[p];
        // Only a position is passed, so the size of the mark is not decided here.
        result.Move(mark, Px(kMarkLeft), Px(kMarkTops[p]));
        result.SetVisible(mark, true);
    }
    // The marks are copied from these two hidden pictures.
    const int sources[2] = {design::kWinMark, design::kLossMark};
    // The order of sources fixes the meaning of the index: entry 0 holds the win mark, entry 1 the
    // loss mark.
    for (int i = 0; i < 2; ++i) {
        Item& source = view.ui.suanfen.Image2[i];
        result.SetPicture(source, sources[i]);
        result.SetVisible(source, false);
    }
    return result;
}

Form& LoadInformationCard(TableView& view) {
    Form& card = view.ui.Information.form;
    DressWindow(card, design::kInformationCard, kBoardOpacity);
    for (int row = 0; row < kInformationRows; ++row) {
        // Row 0 lies at 600 and row 8 at 600 + 8 * 480 = 4440. The step exceeds the caption height
        // of 420, which keeps the rows apart.
        const int top = kFirstRowTop + row * kRowStep;
        const int left = row == 0 ? kFirstCaptionLeft : kCaptionLeft;
        Item& caption = CaptionItem(card, row);
        Style(caption, kCaptionFont, kBlack);
        // The width is what remains up to the value column, 1590 twips for row 0 and 1560 for the
        // others, so each caption ends where its value begins.
        ShowAt(card, caption, {left, top, kValueLeft - left, kCaptionHeight});
        // A transparent label reaching to the card's edge shows its text as one sized to the text would.
        Item& value = view.ui.Information.Inf[row];
        value.font = kValueFont;
        value.backTransparent = true;
        ShowAt(card, value, {kValueLeft, top, card.width - kValueLeft, kCaptionHeight});
    }
    return card;
}

}  // namespace tandrel
