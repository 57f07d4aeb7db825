#include "view/dialogs.h"

#include "view/table_controls.h"
#include "view/table_view.h"

namespace tandrel {

namespace {

constexpr int kDialogButtonWidth = 65;
constexpr int kDialogButtonHeight = 30;
constexpr int kMessageButtonWidth = 70;
constexpr int kMessageButtonHeight = 30;

}  // namespace

void CentreOnMainWindow(const Form& main, Form& window) {
    window.Place(main.left + (main.width - window.width) / 2, main.top + (main.height - window.height) / 2,
                 window.width, window.height);
}

void ShowExitDialog(TableView& view, bool roundWarning) {
    Form& dialog = view.frmExit;
    Item& confirm = view.ui.exit.pbCloseMe;
    Item& cancel = view.ui.exit.pbCancel;
    dialog.SetPicture(confirm, view.pictureIds.DialogButtonPicId[0]);
    dialog.SetPicture(cancel, view.pictureIds.DialogButtonPicId[2]);
    dialog.Move(confirm, confirm.left, confirm.top, kDialogButtonWidth, kDialogButtonHeight);
    dialog.Move(cancel, cancel.left, cancel.top, kDialogButtonWidth, kDialogButtonHeight);
    dialog.SetVisible(view.ui.exit.Label2, roundWarning);
    CentreOnMainWindow(view.MainForm, dialog);
    dialog.Show();
}

void ShowMessageWindow(TableView& view, std::u16string_view text) {
    MessageWindowText(view).assign(text);
    OpenMessageWindow(view);
}

std::u16string& MessageWindowText(TableView& view) { return view.ui.message.Label1.caption; }

void OpenMessageWindow(TableView& view) {
    Form& window = view.frmOtherExit;
    Item& ok = view.ui.message.imgOK;
    Item& cancel = view.ui.message.imgCancel;
    window.Move(ok, ok.left, ok.top, kMessageButtonWidth, kMessageButtonHeight);
    window.Move(cancel, cancel.left, cancel.top, kMessageButtonWidth, kMessageButtonHeight);
    window.topmost = true;
    CentreOnMainWindow(view.MainForm, window);
    window.Show();
}

}  // namespace tandrel
