// The table's windows as the rest of the client sees them: the item model, the three windows every round uses,
// the picture-id tables of the chosen scale, the layout factors and the two web panes.
#pragma once

#include <array>
#include <memory>

#include "platform/ports/web_pane.h"
#include "view/item_model.h"
#include "view/picture_ids.h"
#include "view/table_controls.h"

namespace tandrel {

struct TableView {
    explicit TableView(ItemModel& itemModel);
    TableView(const TableView&) = delete;
    TableView& operator=(const TableView&) = delete;

    ItemModel& model;
    Form& MainForm;
    Form& frmExit;
    Form& frmOtherExit;
    // Every other window, and the handles of every control; made with the view.
    TableControls ui;
    PictureIds pictureIds;
    // Both 1, or both 0.78125 on a screen smaller than the 1024 x 768 design.
    float ScaleX = 1;
    float ScaleY = 1;
    // Browser panes are heavy: created only when a page is to be shown.
    std::unique_ptr<WebPane> WebBrowser1;
    std::unique_ptr<WebPane> WebBrowser2;
    // The speech bubble windows, by screen position; each made at its position's first phrase and kept.
    std::array<Form*, 4> speakBoxes{};
    // Set by the first pane's failed load and never cleared: the brand picture stays uncovered from then on.
    bool WebBrowser1Failed = false;
};

}  // namespace tandrel
