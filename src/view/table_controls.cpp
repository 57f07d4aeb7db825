#include "view/table_controls.h"

#include <stdexcept>

#include "launch/client.h"
#include "launch/leaving.h"

namespace tandrel {

namespace {

constexpr int kSeats = 4;
constexpr int kCardPictures = 14;
constexpr std::uint32_t kLightYellow = 0xC0FFFF;

void AddArray(Form& form, const std::string& name, ItemKind kind, int count) {
    for (int i = 0; i < count; ++i) form.Add(name, kind, i);
}

Item& AddText(Form& form, const std::string& name, const std::u16string& caption, int index = -1) {
    Item& item = form.Add(name, ItemKind::Text, index);
    item.caption = caption;
    return item;
}

void CreateMainFormControls(Form& main) {
    main.caption = u"qorv";
    // Where no table picture covers the surface, it shows table green.
    main.backColor = 0x008000;
    main.Add("Location", ItemKind::Text);
    AddArray(main, "Tou", ItemKind::Picture, kSeats);
    AddArray(main, "Nid", ItemKind::Text, kSeats);
    AddArray(main, "Cash", ItemKind::Text, kSeats);
    AddArray(main, "Level", ItemKind::Text, kSeats);
    AddArray(main, "ok", ItemKind::Picture, kSeats);
    for (int seat = 0; seat < kSeats; ++seat) {
        AddArray(main, "cardImage" + std::to_string(seat), ItemKind::Picture, kCardPictures);
        main.Add("Cash_other" + std::to_string(seat), ItemKind::Text);
    }
    AddArray(main, "img_paiType", ItemKind::Picture, kSeats);
    AddArray(main, "imgQzkuang", ItemKind::Picture, kSeats);
    main.Add("img_dizhu", ItemKind::Picture);
    main.Add("imgAllCards", ItemKind::Picture);
    main.Add("wait_img", ItemKind::Picture);
    main.Add("Lblyazhushu", ItemKind::Text);
    main.Add("imgXuanZe", ItemKind::Picture);
    main.Add("zhutiao_img", ItemKind::Picture);
    main.Add("move_img", ItemKind::Picture);
    main.Add("Lab_max", ItemKind::Text);
    main.Add("Lab_min", ItemKind::Text);
    main.Add("sendcoin", ItemKind::Picture);
    AddArray(main, "Operation", ItemKind::Picture, 4);
    AddArray(main, "AnNiu", ItemKind::Picture, 9);
    main.Add("Time_Img", ItemKind::Picture);
    main.Add("Number", ItemKind::Text);
    main.Add("LblShuffle", ItemKind::Text);
    main.Add("ImgShuffle", ItemKind::Picture);
    main.Add("Chat", ItemKind::TextBox);
    AddArray(main, "Sysmsg", ItemKind::List, 2);
}

void CreateExitDialog(Form& dialog) {
    dialog.caption = u"退出";
    dialog.Place(0, 0, 4800, 2700);
    for (Item* label :
         {&AddText(dialog, "Label1", u"您真的要退出吗？"), &AddText(dialog, "Label2", u"游戏正在进行，逃跑会扣分！")}) {
        label->font = ItemFont{u"宋体", 14.25, true};
        label->foreColor = kLightYellow;
    }
    dialog.Add("pbCloseMe", ItemKind::Picture);
    dialog.Add("pbCancel", ItemKind::Picture);
}

void CreateMessageWindow(Form& window) {
    window.caption = u"退出";
    window.Place(0, 0, 4785, 2700);
    Item& label = window.Add("Label1", ItemKind::Text);
    label.font = ItemFont{u"宋体", 14.25};
    label.foreColor = kLightYellow;
    label.wordWrap = true;
    window.Add("imgOK", ItemKind::Picture);
    window.Add("imgCancel", ItemKind::Picture);
}

void CreateHistoryBoard(Form& board) {
    board.caption = u"英雄榜";
    board.Place(0, 0, 9825, 6810);
    AddText(board, "Label1", u"局 数");
    for (int i = 0; i < kSeats; ++i) AddText(board, "ID", u"玩家" + std::u16string(1, u'0' + i), i);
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
    AddArray(result, "Image1", ItemKind::Picture, kSeats);
    AddArray(result, "Image2", ItemKind::Picture, 2);
}

void CreateChatHistory(Form& talk) {
    talk.caption = u"聊天";
    talk.Place(0, 0, 4785, 2715);
    talk.Add("Text1", ItemKind::List);
    talk.Add("Label1", ItemKind::Text);
}

void CreatePhraseWindow(Form& phrases) {
    phrases.Place(0, 0, 4785, 2700);
    phrases.Add("List1", ItemKind::List);
    phrases.Add("List2", ItemKind::List);
    phrases.Add("Label1", ItemKind::Text);
}

void CreateInformationCard(Form& card) {
    card.Place(0, 0, 3300, 4950);
    AddArray(card, "Inf", ItemKind::Text, 9);
}

}  // namespace

void CreateTableControls(Client& client) {
    CreateMainFormControls(client.MainForm);
    CreateExitDialog(client.frmExit);
    CreateMessageWindow(client.frmOtherExit);
    CreateHistoryBoard(client.model.AddForm("Hero"));
    CreateResultWindow(client.model.AddForm("suanfen"));
    CreateChatHistory(client.model.AddForm("Talk"));
    CreatePhraseWindow(client.model.AddForm("huifu"));
    CreateInformationCard(client.model.AddForm("Information"));
    client.model.AddForm("ChuPai");
    client.model.AddForm("VosSet");
}

void RouteItemEvent(Client& client, const ItemEvent& event) {
    if (event.action != MouseAction::Click) return;
    if (event.form == "frmExit") {
        if (event.name == "pbCloseMe") ExitConfirmed(client);
        if (event.name == "pbCancel") ExitCancelled(client);
    } else if (event.form == "frmOtherExit") {
        if (event.name == "imgOK") MessageWindowOk(client);
        if (event.name == "imgCancel") MessageWindowCancel(client);
    }
}

void RouteKey(Client&, const KeyEvent&) {}

Item& Control(Form& form, const std::string& name, int index) {
    Item* item = form.Find(name, index);
    if (item == nullptr) throw std::logic_error("no control " + form.Name() + "." + name);
    return *item;
}

}  // namespace tandrel
