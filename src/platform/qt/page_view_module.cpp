#include "platform/qt/page_view_module.h"

#include <QDir>
#include <QLibrary>
#include <QStringView>
#include <array>
#include <utility>

namespace tandrel {

namespace {

// The engine expects to be set up before the application object and says so twice when it is loaded later. It is
// loaded late on purpose, and the module makes up for it (web_engine/engine_start.cpp), so these two lines would
// only alarm whoever reads the program's output.
constexpr std::array<QStringView, 2> kLateStartWarnings = {
    u"Qt WebEngine seems to be initialized from a plugin.",
    u"Attribute Qt::AA_ShareOpenGLContexts must be set before QCoreApplication is created.",
};

QtMessageHandler passOn = nullptr;

void DropLateStartWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    for (QStringView warning : kLateStartWarnings) {
        if (type == QtWarningMsg && message.startsWith(warning)) return;
    }
    passOn(type, context, message);
}

// While it lives, the two warnings are dropped and every other message goes where it went before.
class QuietLateStart {
public:
    QuietLateStart() { passOn = qInstallMessageHandler(DropLateStartWarnings); }
    ~QuietLateStart() { qInstallMessageHandler(std::exchange(passOn, nullptr)); }
    QuietLateStart(const QuietLateStart&) = delete;
    QuietLateStart& operator=(const QuietLateStart&) = delete;
};

}  // namespace

PageViewModule::PageViewModule(QString path) : path_(std::move(path)) {}

PageView* PageViewModule::MakeView(QWidget* parent) {
    if (tried_) return make_ != nullptr ? make_(parent) : nullptr;
    tried_ = true;
    // The engine starts as its module is loaded and its first view made.
    const QuietLateStart quiet;
    QLibrary module(path_);
    make_ = reinterpret_cast<MakePageViewFunction>(module.resolve(kMakePageViewSymbol));
    return make_ != nullptr ? make_(parent) : nullptr;
}

QString PageViewModulePath(const QString& programFolder) {
    return QDir(programFolder).filePath(QString::fromLatin1(kPageViewModuleFile));
}

}  // namespace tandrel
