// The browser engine's module, loaded the first time a page view is asked for and kept until the program ends.
// A program whose table never shows a page never loads it.
#pragma once

#include <QString>
#include <QWidget>

#include "platform/qt/page_view.h"

namespace tandrel {

class PageViewModule {
public:
    // `path`: the module's file; nothing is read before the first view is asked for.
    explicit PageViewModule(QString path);

    // A new view owned by `parent`, or null when the module cannot be loaded; one failed load is not retried.
    PageView* MakeView(QWidget* parent);

private:
    QString path_;
    bool tried_ = false;
    MakePageViewFunction make_ = nullptr;
};

// Where the module lies beside the program in `programFolder`.
QString PageViewModulePath(const QString& programFolder);

}  // namespace tandrel
