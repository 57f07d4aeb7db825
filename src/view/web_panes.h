// The table's two web panes. The first, WebBrowser1, lies over the brand picture and shows the page the login
// answer names; the second, WebBrowser2, lies under the seat-change banner and shows the same page while the banner
// is up. A pane is made the first time it has a page to show, because the engine behind it is heavy and a table
// without a page should never pay for it. A page that fails to load in the first pane leaves the brand picture
// uncovered for the rest of the run.
#pragma once

#include "platform/ports/web_pane.h"

namespace tandrel {

struct TableState;
struct TableView;
class WebPaneFactory;

// The page of WebPageUrl in the first pane, made and placed at the brand corner on first use. After a failed load
// the pane still loads the page but stays hidden.
void ShowFirstWebPane(TableView& view, TableState& table, WebPaneFactory& webPanes);
// The page of WebPageUrl in the second pane at `place`, in front. Without a page the pane is neither made nor
// shown.
void ShowSecondWebPane(TableView& view, TableState& table, WebPaneFactory& webPanes, const PixelRect& place);

// What the first pane's engine reports: a page loaded puts the pane back at the brand corner and in front, unless
// a load failed before; a failed load hides it for good.
void FirstWebPaneLoaded(TableView& view);
void FirstWebPaneFailed(TableView& view);

}  // namespace tandrel
