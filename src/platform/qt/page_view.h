// What the program asks of the browser engine: a widget that shows one page at a time and tells how each load
// ended. The engine lives in a module of its own beside the program (web_engine/), which the program loads the
// first time a page is to be shown; linked into the program, the engine would slow down and swell every start,
// whether or not the table ever shows a page.
#pragma once

#include <QUrl>
#include <QWidget>
#include <functional>

namespace tandrel {

class PageView {
public:
    virtual ~PageView() = default;
    // The view's own widget: a child of the parent it was made for, which owns it.
    virtual QWidget* Widget() = 0;
    // Loads an http or https page; any other address is not loaded.
    virtual void Load(const QUrl& url) = 0;
    // Called once for each load with whether the page came (true) or failed to (false).
    virtual void SetOnLoadFinished(std::function<void(bool loaded, const QUrl& url)> handler) = 0;
};

// The module's one entry point, found by this name: a new view owned by `parent`.
inline constexpr char kMakePageViewSymbol[] = "TandrelMakePageView";
using MakePageViewFunction = PageView* (*)(QWidget* parent);

// The module's file name, in the program's folder.
inline constexpr char kPageViewModuleFile[] = "tandrel-webengine.so";

}  // namespace tandrel
