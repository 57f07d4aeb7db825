// The controls of every window of the table, created once with the client, and the typed handles through which
// the rest of the client reaches them. The handles are bound once, right after the controls are made; nothing
// looks a control up by its name afterwards: the shell's events carry the item they fell on.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "view/form.h"

namespace tandrel {

class ItemModel;

// The elements of a control array. An index outside the array, or an element that was never bound, throws: indexes
// that come from a frame are data, and a handler that meets a bad one fails like any other failing handler.
template <std::size_t N>
class ControlArray {
public:
    Item& operator[](int index) const {
        Item* item = items.at(static_cast<std::size_t>(index));
        if (item == nullptr) throw std::logic_error("control array element not bound");
        return *item;
    }
    static constexpr int size() { return static_cast<int>(N); }

    std::array<Item*, N> items{};
};

inline constexpr int kSeatCount = 4;
inline constexpr int kCardPictureCount = 14;
inline constexpr int kActionButtonCount = 9;
inline constexpr int kChoiceButtonCount = 4;
inline constexpr int kMessageLineCount = 2;

// The command buttons AnNiu(0..8), in two rows beside the chat line.
inline constexpr int kSendButton = 0;
inline constexpr int kChatButton = 1;
inline constexpr int kContinueButton = 2;
inline constexpr int kSettingsButton = 3;
inline constexpr int kHideButton = 4;
inline constexpr int kRecordButton = 5;
inline constexpr int kHistoryButton = 6;
inline constexpr int kRulesButton = 7;
inline constexpr int kExitButton = 8;

// The choice buttons Operation(0..3): declining and calling the banker, then showing the hand and the hint.
inline constexpr int kDeclineBankerButton = 0;
inline constexpr int kCallBankerButton = 1;
inline constexpr int kShowHandButton = 2;
inline constexpr int kHintButton = 3;

struct MainFormControls {
    // The drag strip of the frame round the table on a large screen. The shell draws it with the frame, outside the
    // surface, so on the surface it stays hidden.
    Item& LbMove;
    Item& imgDinglan;
    Item& imgDilan;
    ControlArray<kSeatCount> Nid;
    ControlArray<kSeatCount> Cash;
    ControlArray<kSeatCount> Level;
    Item& Location;
    ControlArray<kSeatCount> Tou;
    ControlArray<kSeatCount> ok;
    // cardImage0 .. cardImage3, by screen position.
    std::array<ControlArray<kCardPictureCount>, kSeatCount> cardImage;
    ControlArray<kSeatCount> img_paiType;
    ControlArray<kSeatCount> imgQzkuang;
    Item& img_dizhu;
    Item& imgAllCards;
    Item& wait_img;
    // Cash_other0 .. Cash_other3, by screen position: the own bet box, then the other seats' bet labels.
    ControlArray<kSeatCount> Cash_other;
    Item& Lblyazhushu;
    Item& imgXuanZe;
    Item& zhutiao_img;
    Item& move_img;
    Item& Lab_max;
    Item& Lab_min;
    Item& sendcoin;
    ControlArray<kChoiceButtonCount> Operation;
    ControlArray<kActionButtonCount> AnNiu;
    Item& imgword1;
    Item& imgword2;
    Item& Time_Img;
    Item& Number;
    Item& LblShuffle;
    Item& ImgShuffle;
    Item& Bird;
    Item& Lbchat;
    Item& Chat;
    ControlArray<kMessageLineCount> Sysmsg;
};

struct ExitDialogControls {
    Item& Label1;
    Item& Label2;
    Item& pbCloseMe;
    Item& pbCancel;
};

struct MessageWindowControls {
    Item& Label1;
    Item& imgOK;
    Item& imgCancel;
};

struct HistoryBoardControls {
    Form& form;
    Item& Label1;
    ControlArray<kSeatCount> ID;
    ControlArray<kSeatCount> Tou;
    Item& Num;
    ControlArray<kSeatCount> Grade;
    Item& Label2;
    ControlArray<kSeatCount> sunScore;
    ControlArray<2> Image1;
};

// The result window's captions sf(0..11): names, then results, then extras, four each by screen position; and
// its two source pictures Image2(0..1), the win mark and the loss mark.
inline constexpr int kFirstResult = 4;
inline constexpr int kFirstExtra = 8;
inline constexpr int kWinSource = 0;
inline constexpr int kLossSource = 1;
// The rows of the player-information card Inf(0..8).
inline constexpr int kInformationRows = 9;

struct ResultWindowControls {
    Form& form;
    // Names 0..3, results 4..7, extras 8..11, by screen position.
    ControlArray<12> sf;
    ControlArray<kSeatCount> Image1;
    ControlArray<2> Image2;
};

struct ChatHistoryControls {
    Form& form;
    Item& Text1;
    Item& Label1;
};

struct PhraseWindowControls {
    Form& form;
    Item& List1;
    Item& List2;
    Item& Label1;
};

struct InformationCardControls {
    Form& form;
    ControlArray<kInformationRows> Inf;
};

// The sound settings dialog: a label Image1 and a toggle Command2 per row (music, system sounds, function sounds,
// table colour), and OK and Cancel as Command1(0..1). The sound settings lay them out when the dialog is loaded.
struct SoundSettingsControls {
    Form& form;
    ControlArray<4> Image1;
    ControlArray<4> Command2;
    ControlArray<2> Command1;
};

// Every window beside the three that TableView names, and the handles of every control.
// The bull picking's and the bet's one-line prompt; a click on it closes it.
struct PromptWindowControls {
    Form& form;
    Item& Label1;
    Item& Label2;
};

struct TableControls {
    MainFormControls main;
    ExitDialogControls exit;
    MessageWindowControls message;
    HistoryBoardControls Hero;
    ResultWindowControls suanfen;
    ChatHistoryControls Talk;
    PhraseWindowControls huifu;
    InformationCardControls Information;
    PromptWindowControls ChuPai;
    SoundSettingsControls VosSet;
};

// Makes every window of the table with its controls, as designed (the layout places and scales them at
// start-up), and binds their handles.
TableControls CreateTableControls(ItemModel& model, Form& main, Form& exitDialog, Form& messageWindow);

// A control that the table set-up created, by its name, for binding the handles; asking for one it did not create
// is a programming error (thrown).
Item& Control(Form& form, const std::string& name, int index = -1);

}  // namespace tandrel
