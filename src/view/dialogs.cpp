/*
 * Prepares the exit and message windows and shows them last, once pictures, text and place are
 * set. ShowMessageWindow joins two steps that callers can also take separately: write through
 * MessageWindowText, then call OpenMessageWindow.
 */
#include "view/dialogs.h"

#include "view/form.h"
#include "view/picture_ids.h"
#include "view/table_controls.h"
#include "view/table_view.h"

namespace tandrel {

void CentreOnMainWindow(const Form& main, Form& window) {
    // Keeps the window's size: 320 wide over a main window 1024 wide at left 100, it lands at 452.
    window.Place(main.left + (main.width - window.width) / 2, main.top + (main.height - window.height) / 2,
                 window.width, window.height);
}

void ShowExitDialog(TableView& view, bool roundWarning) {
    Form& dialog = view.frmExit;
    Item& confirm = view.ui.exit.pbCloseMe;
    Item& cancel = view.ui.exit.pbCancel;
    dialog.SetPicture(confirm, view.pictureIds.DialogButtonPicId[kDialogOk]);
    dialog.SetPicture(cancel, view.pictureIds.DialogButtonPicId[kDialogCancel]);
    // Set on every call, so a warning from an earlier showing does not linger.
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
    window.SetPicture(view.ui.message.imgOK, view.pictureIds.DialogButtonPicId[kDialogOk]);
    window.SetPicture(view.ui.message.imgCancel, view.pictureIds.DialogButtonPicId[kDialogCancel]);
    window.topmost = true;
    CentreOnMainWindow(view.MainForm, window);
    window.Show();
}

}  // namespace tandrel
