/*
 * Creates the items of the table window, the two dialogs and the seven further windows that it
 * adds to the model, with their design-time sizes, fonts, colours and pictures. It then looks the
 * items up again by name and hands them out as one TableControls value, whose entries refer to the
 * items in the model. Creation has to come first, since a lookup that finds no item throws. Names,
 * element counts and kinds therefore have to agree between the creating functions and the binding
 * code.
 */
#include "view/table_controls.h"

#include <stdexcept>

#include "view/design_pictures.h"
#include "view/form.h"
#include "view/item_model.h"
#include "view/picture_ids.h"
#include "view/table_texts.h"

namespace tandrel {

namespace {

// These counts size both the arrays created below and the arrays bound from them, so the two sides
// cannot drift apart.
constexpr int kSeats = kSeatCount;
constexpr int kCardPictures = kCardPictureCount;
constexpr int kActionButtons = kActionButtonCount;
constexpr int kChoiceButtons = kChoiceButtonCount;
constexpr int kMessageLines = kMessageLineCount;
// Goes into the chat box's maxLength.
constexpr int kChatLength = 100;
// Colours are 0x00BBGGRR.
constexpr std::uint32_t kLightYellow = 0xC0FFFF;
constexpr std::uint32_t kTableGreen = 0x008000;
constexpr std::uint32_t kPaleCyan = 0xFFFF80;
constexpr std::uint32_t kBrightGreen = 0x00FF00;
// Red is the lowest byte: 0x00FFFF is red 255, green 255, blue 0, thus yellow. Read as RRGGBB it
// would be cyan.
constexpr std::uint32_t kBetYellow = 0x00FFFF;
constexpr std::uint32_t kBannerRed = 0x0000C0;
constexpr std::uint32_t kMessageGreen = 0x80FF80;
constexpr std::uint32_t kHistoryGrey = 0xE0E0E0;
constexpr std::uint32_t kPhraseCyan = 0xFFFFC0;
constexpr int kReadyMarkPicture = 280;
constexpr int kBankerMarkPicture = 278;

// Font sizes are in points. At the model's 96 dpi they come out as whole pixels: 9 points are 12
// pixels, 15.75 points are 21.
const ItemFont kWindowFont{u"宋体", 9};
const ItemFont kBetFont{u"楷体_GB2312", 15.75, true};

// Adds elements 0 to count - 1 alike and leaves them as Add makes them, unlike AddLoadedArray,
// which hides the elements after the first.
void AddArray(Form& form, const std::string& name, ItemKind kind, int count) {
    for (int i = 0; i < count; ++i) form.Add(name, kind, i);
}

// An array whose elements 1 and up the layout makes at start-up as copies of element 0, which alone carries the
// design. They exist from the start, hidden, so that a lookup never depends on the layout having run.
Item& AddLoadedArray(Form& form, const std::string& name, ItemKind kind, int count) {
    // This reference is still used after more items are added, here and by the callers, so it
    // relies on items keeping their places in the model. Element 0 is added whatever the count.
    Item& first = form.Add(name, kind, 0);
    // Element 0 is not hidden here. A caller that wants the whole array out of sight at first has
    // to hide the returned item too.
    for (int i = 1; i < count; ++i) form.Add(name, kind, i).visible = false;
    return first;
}

// The default index -1 is for a text that stands alone; an element of an array passes its own
// index, as the history board's ID texts do.
Item& AddText(Form& form, const std::string& name, const std::u16string& caption, int index = -1) {
    Item& item = form.Add(name, ItemKind::Text, index);
    item.caption = caption;
    return item;
}

// The item gets no caption here. Callers pass 0 for width and height where the text is to have no
// size yet.
Item& AddStyledText(Form& form, const std::string& name, const ItemFont& font, std::uint32_t colour, double width,
                    double height) {
    Item& item = form.Add(name, ItemKind::Text);
    item.font = font;
    item.foreColor = colour;
    item.width = width;
    item.height = height;
    return item;
}

// A picture item showing a picture of the design, at the picture's size.
Item& AddPicture(Form& form, const std::string& name, int pictureId) {
    Item& item = form.Add(name, ItemKind::Picture);
    // An item without stretch takes its size from the catalogue, so the pictures have to be in the
    // catalogue before the controls are created.
    form.SetPicture(item, pictureId);
    return item;
}

// With stretch on, a picture is drawn to fill this box, whatever its natural size; without it,
// setting a picture would replace the width and height given here.
void SetBox(Item& item, double width, double height, bool stretch) {
    item.width = width;
    item.height = height;
    item.stretch = stretch;
}

// What the plates have in common is colour and width; font and height differ by kind. Only element
// 0 is styled, as the other elements are copied from it later.
void StylePlate(Item& plate, const ItemFont& font, double height) {
    plate.font = font;
    plate.foreColor = kPaleCyan;
    plate.width = 161;
    plate.height = height;
}

void CreatePlates(Form& main) {
    StylePlate(AddLoadedArray(main, "Nid", ItemKind::Text, kSeats), kWindowFont, 25);
    StylePlate(AddLoadedArray(main, "Cash", ItemKind::Text, kSeats), kWindowFont, 17);
    StylePlate(AddLoadedArray(main, "Level", ItemKind::Text, kSeats), ItemFont{u"宋体", 10.5}, 17);
    AddStyledText(main, "Location", ItemFont{u"宋体", 12}, kBrightGreen, 161, 25);
}

void CreateCards(Form& main) {
    // The own cards are sized at every table reset; the other positions keep these sizes at every scale.
    const double heights[kSeats] = {120, 97, 97, 105};
    for (int seat = 0; seat < kSeats; ++seat) {
        // One array per seat, named cardImage0, cardImage1 and so on; BindMainForm builds the same
        // names from the seat number.
        Item& first = AddLoadedArray(main, "cardImage" + std::to_string(seat), ItemKind::Picture, kCardPictures);
        // The own cards are 90 by 120, the left and top ones 81 by 97, the right ones 81 by 105.
        // The height table has four entries, so a further seat would get height 0 until one is
        // added.
        SetBox(first, seat == 0 ? 90 : 81, heights[seat], true);
        // The later elements are hidden already; this hides the first, so no card shows before a
        // deal.
        first.visible = false;
        // Only the own cards, at seat 0, show the hand cursor.
        first.handCursor = seat == 0;
    }
}

void CreateBetControls(Form& main) {
    // The bet box's frame picture lies behind the amount it frames.
    AddPicture(main, "imgXuanZe", design::kBetBox).visible = false;
    for (int seat = 0; seat < kSeats; ++seat) {
        // The amounts are four separate items with the seat in their names, not elements of one
        // array, so each is bound by its full name. The own amount has a fixed box of 81 by 25;
        // the others start without a size.
        Item& bet = seat == 0 ? AddStyledText(main, "Cash_other0", ItemFont{u"MS Sans Serif", 13.5}, kBetYellow, 81, 25)
                              : AddStyledText(main, "Cash_other" + std::to_string(seat), kBetFont, kBetYellow, 0, 0);
        bet.visible = false;
    }
    AddStyledText(main, "Lblyazhushu", kBetFont, kBetYellow, 0, 0).visible = false;
    // A braced list is evaluated from left to right, so the items are added in the order written.
    // That puts the knob in front of the bar it slides on; swapping the two would put it behind.
    for (Item* hidden :
         {&AddPicture(main, "zhutiao_img", design::kSliderBar), &AddPicture(main, "move_img", design::kSliderKnob),
          &AddStyledText(main, "Lab_max", ItemFont{u"楷体_GB2312", 15, true}, kBetYellow, 0, 0),
          &AddStyledText(main, "Lab_min", ItemFont{u"楷体_GB2312", 15, true}, kBetYellow, 0, 0),
          &AddPicture(main, "sendcoin", kBetButtonPicture)}) {
        hidden->visible = false;
    }
}

void CreateButtons(Form& main) {
    Item& choice = AddLoadedArray(main, "Operation", ItemKind::Picture, kChoiceButtons);
    choice.visible = false;
    // Set on element 0 alone; the other choice buttons get it when they are loaded as copies.
    choice.handCursor = true;
    Item& action = AddLoadedArray(main, "AnNiu", ItemKind::Picture, kActionButtons);
    // A fixed box with stretch, so a change between the normal and the hover picture cannot change
    // the button's size.
    SetBox(action, 50, 30, true);
    action.handCursor = true;
    for (Item* phrases : {&AddPicture(main, "imgword1", kPhraseButtonPictures[0]),
                          &AddPicture(main, "imgword2", kPhraseButtonPictures[1])}) {
        phrases->handCursor = true;
    }
}

void CreateClockAndBanner(Form& main) {
    AddPicture(main, "Time_Img", design::kClock).visible = false;
    // Added after the clock picture, so the digits lie in front of it. 18 points are 24 pixels,
    // and a digit is half an em wide, so two digits fill the box of 24 by 24 exactly.
    Item& digits = AddStyledText(main, "Number", ItemFont{u"宋体", 18}, kBrightGreen, 24, 24);
    digits.align = TextAlign::Center;
    digits.visible = false;
    Item& text = AddStyledText(main, "LblShuffle", ItemFont{u"宋体", 14.25}, kBannerRed, 185, 25);
    text.align = TextAlign::Center;
    text.visible = false;
    AddPicture(main, "ImgShuffle", design::kShuffleBanner).visible = false;
}

void CreateChatControls(Form& main) {
    // A transparent spot over the bottom bar's history symbol.
    main.Add("Lbchat", ItemKind::Text).handCursor = true;
    Item& chat = main.Add("Chat", ItemKind::TextBox);
    chat.font = ItemFont{u"宋体", 15.75};
    chat.foreColor = kPaleCyan;
    chat.backColor = kBlack;
    chat.maxLength = kChatLength;
    // The box is made opaque so that its black ground is painted and the typed text does not stand
    // on the bar's picture.
    chat.backTransparent = false;
    chat.nativeControl = true;
    for (int line = 0; line < kMessageLines; ++line) {
        // Every message line is a list item of its own, styled here one by one, because these
        // elements are not copied from the first.
        Item& lines = main.Add("Sysmsg", ItemKind::List, line);
        lines.font = kWindowFont;
        lines.foreColor = kMessageGreen;
        lines.backColor = kBlack;
    }
}

// The main window as designed for the 1024 x 768 table; the layout scales and places it at start-up. Items are
// added back to front.
void CreateMainFormControls(Form& main) {
    main.caption = kTableCaption;
    // Where no table picture covers the surface, it shows table green.
    main.backColor = kTableGreen;
    main.backgroundPictureId = design::kTableLarge;
    // Added first, so it lies behind everything else on the table. It starts hidden, and
    // CreateTableControls makes it the strip that drags the window.
    main.Add("LbMove", ItemKind::Text).visible = false;
    AddPicture(main, "imgDinglan", design::kTopBar);
    AddPicture(main, "imgDilan", design::kBottomBar);
    CreatePlates(main);
    Item& face = AddLoadedArray(main, "Tou", ItemKind::Picture, kSeats);
    // The faces get a fixed box of 85 by 90, so that face pictures of other sizes are fitted into
    // it.
    SetBox(face, 85, 90, true);
    Item& ready = AddLoadedArray(main, "ok", ItemKind::Picture, kSeats);
    // Not stretched, so the mark takes the picture's own size from the catalogue.
    main.SetPicture(ready, kReadyMarkPicture);
    ready.visible = false;
    // The cards come after the plates, faces and ready marks and so cover them where they overlap;
    // the bet controls and buttons are added later and lie over the cards.
    CreateCards(main);
    AddLoadedArray(main, "img_paiType", ItemKind::Picture, kSeats).visible = false;
    for (int seat = 0; seat < kSeats; ++seat) main.Add("imgQzkuang", ItemKind::Picture, seat).visible = false;
    AddPicture(main, "img_dizhu", kBankerMarkPicture);
    main.Add("imgAllCards", ItemKind::Picture).visible = false;
    AddPicture(main, "wait_img", design::kWaitingNote).visible = false;
    CreateBetControls(main);
    CreateButtons(main);
    CreateClockAndBanner(main);
    // Stretch is turned on after the picture is set: the item first takes the picture's natural
    // size, and from then on the picture follows the item's size.
    AddPicture(main, "Bird", design::kBrand).stretch = true;
    CreateChatControls(main);
}

// The two dialogs' places, in pixels inside their windows: the texts on the dark upper part of the background, the
// buttons side by side on its lower band.
struct DialogPlace {
    double left, top, width, height;
};
constexpr double kExitDialogWidth = 320;
constexpr double kDialogLineHeight = 24;
// Both texts run over the full width of the window from 0, so centring them in their boxes centres
// them in the window.
constexpr DialogPlace kExitQuestion{0, 40, kExitDialogWidth, kDialogLineHeight};
constexpr DialogPlace kExitWarning{0, 80, kExitDialogWidth, kDialogLineHeight};
// The two buttons cover 70 to 135 and 185 to 250 of the 320 pixels, which leaves 70 free on either
// side.
constexpr DialogPlace kExitConfirm{70, 130, 65, 30};
constexpr DialogPlace kExitCancel{185, 130, 65, 30};
// The window is 319 pixels wide, so the text keeps 20 pixels free on both sides (20 + 279 = 299).
// It ends at 116, above the buttons at 135.
constexpr DialogPlace kMessageText{20, 20, 279, 96};
constexpr DialogPlace kMessageOk{70, 135, 70, 30};
constexpr DialogPlace kMessageCancel{180, 135, 70, 30};

// Returns the item it was given, so that a call can wrap the one that adds the item and the result
// can still be styled.
Item& PlaceInDialog(Item& item, const DialogPlace& place) {
    item.left = place.left;
    item.top = place.top;
    item.width = place.width;
    item.height = place.height;
    return item;
}

Item& AddDialogButton(Form& dialog, const std::string& name, int picture, const DialogPlace& place) {
    Item& button = PlaceInDialog(dialog.Add(name, ItemKind::Picture), place);
    // The id is written directly instead of through SetPicture, so the size just taken from the
    // place stays. Stretch then fits the picture to it.
    button.pictureId = picture;
    button.stretch = true;
    button.handCursor = true;
    return button;
}

void CreateExitDialog(Form& dialog) {
    dialog.caption = u"退出";
    // The size is in twips, 15 to a pixel at 96 dpi: 4800 by 2700 is 320 by 180 pixels. The width
    // has to stay equal to kExitDialogWidth, or the texts are no longer centred.
    dialog.Place(0, 0, 4800, 2700);
    dialog.backgroundPictureId = design::kExitDialog;
    Item& question = PlaceInDialog(AddText(dialog, "Label1", u"您真的要退出吗？"), kExitQuestion);
    Item& warning = PlaceInDialog(AddText(dialog, "Label2", u"游戏正在进行，逃跑会扣分！"), kExitWarning);
    for (Item* label : {&question, &warning}) {
        label->font = ItemFont{u"宋体", 14.25, true};
        label->foreColor = kLightYellow;
        label->align = TextAlign::Center;
    }
    // The ids are the first dialog picture plus the entry: 170 + 0 for OK and 170 + 2 for Cancel.
    // The entries between them are the hover pictures.
    AddDialogButton(dialog, "pbCloseMe", kFirstDialogButtonPicture + kDialogOk, kExitConfirm);
    AddDialogButton(dialog, "pbCancel", kFirstDialogButtonPicture + kDialogCancel, kExitCancel);
}

void CreateMessageWindow(Form& window) {
    window.caption = u"退出";
    window.Place(0, 0, 4785, 2700);
    window.backgroundPictureId = design::kMessageWindow;
    Item& label = PlaceInDialog(window.Add("Label1", ItemKind::Text), kMessageText);
    label.font = ItemFont{u"宋体", 14.25};
    label.foreColor = kLightYellow;
    // The label is created without a caption, and a long message breaks into lines. At 14.25
    // points, 19 pixels, a line of 279 pixels holds 14 Chinese characters, and 96 pixels of height
    // hold five lines an em high.
    label.wordWrap = true;
    AddDialogButton(window, "imgOK", kFirstDialogButtonPicture + kDialogOk, kMessageOk);
    AddDialogButton(window, "imgCancel", kFirstDialogButtonPicture + kDialogCancel, kMessageCancel);
}

// Dark blue lines on a pale ground, so that the prompt reads wherever it floats over the table.
constexpr std::uint32_t kPromptBlue = 0xC00000;
constexpr std::uint32_t kPromptPaper = 0xD8ECF8;
constexpr double kPromptWidth = 348;
// The lines cover 12 to 32 and 36 to 56, inside a window 63 pixels high.
constexpr double kPromptLineTop[2] = {12, 36};
constexpr double kPromptLineHeight = 20;

void CreatePromptWindow(Form& prompt) {
    // 5220 twips are 348 pixels, the same as kPromptWidth, so the centred lines stand in the
    // middle of the window. Change the two together.
    prompt.Place(0, 0, 5220, 945);
    prompt.backColor = kPromptPaper;
    for (int line = 0; line < 2; ++line) {
        // Two items with names of their own, not an array; they are bound as Label1 and Label2.
        Item& label = prompt.Add(line == 0 ? "Label1" : "Label2", ItemKind::Text);
        label.font = ItemFont{u"楷体_GB2312", 12, true};
        label.foreColor = kPromptBlue;
        label.align = TextAlign::Center;
        label.left = 0;
        label.top = kPromptLineTop[line];
        label.width = kPromptWidth;
        label.height = kPromptLineHeight;
    }
}

void CreateHistoryBoard(Form& board) {
    board.caption = u"英雄榜";
    board.Place(0, 0, 9825, 6810);
    AddText(board, "Label1", u"局 数");
    // The captions run from 玩家0 upwards. Adding the index to the character '0' gives a digit only
    // for indexes up to 9.
    for (int i = 0; i < kSeats; ++i) AddText(board, "ID", u"玩家" + std::u16string(1, u'0' + i), i);
    // From here on the items are created bare, without places or fonts.
    AddArray(board, "Tou", ItemKind::Picture, kSeats);
    board.Add("Num", ItemKind::List);
    AddArray(board, "Grade", ItemKind::List, kSeats);
    AddText(board, "Label2", u"输赢总分：");
    AddArray(board, "sunScore", ItemKind::Text, kSeats);
    AddArray(board, "Image1", ItemKind::Picture, 2);
}

void CreateResultWindow(Form& result) {
    result.Place(0, 0, 5880, 3360);
    AddArray(result, "sf", ItemKind::Text, 12);
    // Names need to be unique only within a form: Image1 is also on the history board and in the
    // sound settings, with its own count in each.
    AddArray(result, "Image1", ItemKind::Picture, kSeats);
    AddArray(result, "Image2", ItemKind::Picture, 2);
}

// Places in twips of the window, as both chat windows are designed.
void PlaceInTwips(Item& item, int left, int top, int width, int height) {
    // The cast makes this a floating-point division, so a twip count that is no multiple of the
    // factor keeps its fraction. At 15 twips to a pixel, 120 gives 8 and 4575 gives 305.
    item.left = left / static_cast<double>(kTwipsPerPixel);
    item.top = top / static_cast<double>(kTwipsPerPixel);
    item.width = width / static_cast<double>(kTwipsPerPixel);
    item.height = height / static_cast<double>(kTwipsPerPixel);
}

// The label across the top of a chat window closes it.
void AddClosingLabel(Form& window) {
    Item& label = window.Add("Label1", ItemKind::Text);
    PlaceInTwips(label, 120, 0, 4575, 255);
    label.handCursor = true;
}

void CreateChatHistory(Form& talk) {
    talk.caption = u"聊天";
    talk.Place(0, 0, 4785, 2715);
    talk.backColor = kHistoryGrey;
    // Text1 is created as a list, whatever its name suggests, so code that fills it has to treat
    // it as one.
    Item& list = talk.Add("Text1", ItemKind::List);
    PlaceInTwips(list, 120, 240, 4575, 2370);
    list.nativeControl = true;
    AddClosingLabel(talk);
}

void CreatePhraseWindow(Form& phrases) {
    phrases.Place(0, 0, 4785, 2700);
    phrases.backgroundPictureId = design::kPhraseWindow;
    for (const char* name : {"List1", "List2"}) {
        Item& list = phrases.Add(name, ItemKind::List);
        // Both lists get the same box, so only one of them should be visible at a time.
        PlaceInTwips(list, 120, 300, 4575, 2310);
        list.backColor = kPhraseCyan;
        list.backTransparent = false;
        list.font = ItemFont{u"华文新魏", 14.25};
        list.nativeControl = true;
    }
    // The lists differ only in this tip and in visibility, so List2 is looked up again after the
    // loop. List1 is the one that shows at first.
    Control(phrases, "List2").tooltip = u"双击后发送你想说的话";
    Control(phrases, "List2").visible = false;
    AddClosingLabel(phrases);
}

void CreateInformationCard(Form& card) {
    card.Place(0, 0, 3300, 4950);
    // The nine elements have to match the BindArray<9> of the Information window.
    AddArray(card, "Inf", ItemKind::Text, 9);
}

// The sound settings give the dialog its size, pictures and places each time they load it.
void CreateSoundSettings(Form& dialog) {
    // The counts 4, 4 and 2 are repeated where these arrays are bound. With fewer elements created
    // than bound, start-up ends in an exception; surplus ones would go unnoticed and stay unbound.
    AddArray(dialog, "Image1", ItemKind::Picture, 4);
    AddArray(dialog, "Command2", ItemKind::Picture, 4);
    AddArray(dialog, "Command1", ItemKind::Picture, 2);
}

// Collects pointers to elements 0 to N - 1 in index order, so that entry i is the item with index
// i. An absent element makes Control throw, so a bound array has no null entry.
template <std::size_t N>
ControlArray<N> BindArray(Form& form, const std::string& name) {
    ControlArray<N> array;
    for (std::size_t i = 0; i < N; ++i) array.items[i] = &Control(form, name, static_cast<int>(i));
    return array;
}

MainFormControls BindMainForm(Form& f) {
    // The card arrays are gathered beforehand because their names are built from the seat number,
    // which needs a loop.
    std::array<ControlArray<kCardPictures>, kSeats> cards;
    for (int p = 0; p < kSeats; ++p)
        cards[static_cast<std::size_t>(p)] = BindArray<kCardPictures>(f, "cardImage" + std::to_string(p));
    // The single controls are references, which can be bound only while the struct is being built,
    // so every item has to exist by now. Designated initialisers have to follow the order in which
    // the struct declares its members; a new control goes in at the matching place.
    return MainFormControls{
        .LbMove = Control(f, "LbMove"),
        .imgDinglan = Control(f, "imgDinglan"),
        .imgDilan = Control(f, "imgDilan"),
        .Nid = BindArray<kSeats>(f, "Nid"),
        .Cash = BindArray<kSeats>(f, "Cash"),
        .Level = BindArray<kSeats>(f, "Level"),
        .Location = Control(f, "Location"),
        .Tou = BindArray<kSeats>(f, "Tou"),
        .ok = BindArray<kSeats>(f, "ok"),
        .cardImage = cards,
        .img_paiType = BindArray<kSeats>(f, "img_paiType"),
        .imgQzkuang = BindArray<kSeats>(f, "imgQzkuang"),
        .img_dizhu = Control(f, "img_dizhu"),
        .imgAllCards = Control(f, "imgAllCards"),
        .wait_img = Control(f, "wait_img"),
        .Cash_other = {{&Control(f, "Cash_other0"), &Control(f, "Cash_other1"), &Control(f, "Cash_other2"),
                        &Control(f, "Cash_other3")}},
        .Lblyazhushu = Control(f, "Lblyazhushu"),
        .imgXuanZe = Control(f, "imgXuanZe"),
        .zhutiao_img = Control(f, "zhutiao_img"),
        .move_img = Control(f, "move_img"),
        .Lab_max = Control(f, "Lab_max"),
        .Lab_min = Control(f, "Lab_min"),
        .sendcoin = Control(f, "sendcoin"),
        .Operation = BindArray<kChoiceButtons>(f, "Operation"),
        .AnNiu = BindArray<kActionButtons>(f, "AnNiu"),
        .imgword1 = Control(f, "imgword1"),
        .imgword2 = Control(f, "imgword2"),
        .Time_Img = Control(f, "Time_Img"),
        .Number = Control(f, "Number"),
        .LblShuffle = Control(f, "LblShuffle"),
        .ImgShuffle = Control(f, "ImgShuffle"),
        .Bird = Control(f, "Bird"),
        .Lbchat = Control(f, "Lbchat"),
        .Chat = Control(f, "Chat"),
        .Sysmsg = BindArray<kMessageLines>(f, "Sysmsg"),
    };
}

}  // namespace

// The caller supplies the table window and the two dialogs; the other windows are added to the
// model here. The returned value refers to items of all these forms and so must not be used after
// they are gone.
TableControls CreateTableControls(ItemModel& model, Form& main, Form& exitDialog, Form& messageWindow) {
    CreateMainFormControls(main);
    CreateExitDialog(exitDialog);
    CreateMessageWindow(messageWindow);
    // This reference and those after it are held while further forms are added. The model keeps
    // its forms in a deque, whose elements stay where they are when it grows at an end.
    Form& hero = model.AddForm("Hero");
    CreateHistoryBoard(hero);
    Form& result = model.AddForm("suanfen");
    CreateResultWindow(result);
    Form& talk = model.AddForm("Talk");
    CreateChatHistory(talk);
    Form& phrases = model.AddForm("huifu");
    CreatePhraseWindow(phrases);
    Form& card = model.AddForm("Information");
    CreateInformationCard(card);
    Form& prompt = model.AddForm("ChuPai");
    CreatePromptWindow(prompt);
    Form& sound = model.AddForm("VosSet");
    CreateSoundSettings(sound);
    // The windows over the table belong to it: no task-bar entries of their own, always above it. The message
    // window is the one exception: it tells why the table went away, so it stays up when the table goes down.
    for (Form* popup : {&exitDialog, &hero, &result, &talk, &phrases, &card, &prompt, &sound})
        popup->owner = main.Name();
    // All windows are filled by now, so the lookups below find their items. Each form's own name
    // spaces are kept apart by passing the form along.
    TableControls controls{
        .main = BindMainForm(main),
        .exit = {.Label1 = Control(exitDialog, "Label1"),
                 .Label2 = Control(exitDialog, "Label2"),
                 .pbCloseMe = Control(exitDialog, "pbCloseMe"),
                 .pbCancel = Control(exitDialog, "pbCancel")},
        .message = {.Label1 = Control(messageWindow, "Label1"),
                    .imgOK = Control(messageWindow, "imgOK"),
                    .imgCancel = Control(messageWindow, "imgCancel")},
        .Hero = {.form = hero,
                 .Label1 = Control(hero, "Label1"),
                 .ID = BindArray<kSeats>(hero, "ID"),
                 .Tou = BindArray<kSeats>(hero, "Tou"),
                 .Num = Control(hero, "Num"),
                 .Grade = BindArray<kSeats>(hero, "Grade"),
                 .Label2 = Control(hero, "Label2"),
                 .sunScore = BindArray<kSeats>(hero, "sunScore"),
                 .Image1 = BindArray<2>(hero, "Image1")},
        .suanfen = {.form = result,
                    .sf = BindArray<12>(result, "sf"),
                    .Image1 = BindArray<kSeats>(result, "Image1"),
                    .Image2 = BindArray<2>(result, "Image2")},
        .Talk = {.form = talk, .Text1 = Control(talk, "Text1"), .Label1 = Control(talk, "Label1")},
        .huifu = {.form = phrases,
                  .List1 = Control(phrases, "List1"),
                  .List2 = Control(phrases, "List2"),
                  .Label1 = Control(phrases, "Label1")},
        .Information = {.form = card, .Inf = BindArray<9>(card, "Inf")},
        .ChuPai = {.form = prompt, .Label1 = Control(prompt, "Label1"), .Label2 = Control(prompt, "Label2")},
        .VosSet = {.form = sound,
                   .Image1 = BindArray<4>(sound, "Image1"),
                   .Command2 = BindArray<4>(sound, "Command2"),
                   .Command1 = BindArray<2>(sound, "Command1")},
    };
    // The frame round the table on a large screen has the strip that drags the window and a close button that
    // works as the table's exit button.
    main.frameDragStrip = &controls.main.LbMove;
    // The controls lead to items in the model, so these pointers stay good after the local
    // `controls` has been returned and is gone.
    main.frameCloseButton = &controls.main.AnNiu[kExitButton];
    return controls;
}

// Turns a lookup that can fail into one that gives an item or throws. A missing name means that
// the creating and the binding code disagree, so it stops the program's start-up with the form's
// and the item's name instead of passing on a null pointer.
Item& Control(Form& form, const std::string& name, int index) {
    Item* item = form.Find(name, index);
    if (item == nullptr) throw std::logic_error("no control " + form.Name() + "." + name);
    return *item;
}

}  // namespace tandrel
