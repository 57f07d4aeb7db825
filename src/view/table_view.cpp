/*
 * Adds the three named windows to the model first, because CreateTableControls needs them to bind
 * ui.
 */
#include "view/table_view.h"

namespace tandrel {

TableView::TableView(ItemModel& itemModel)
    : model(itemModel),
      MainForm(model.AddForm("MainForm")),
      frmExit(model.AddForm("frmExit")),
      frmOtherExit(model.AddForm("frmOtherExit")),
      ui(CreateTableControls(model, MainForm, frmExit, frmOtherExit)) {}

}  // namespace tandrel
