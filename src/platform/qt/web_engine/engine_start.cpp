#include "platform/qt/web_engine/engine_start.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

// Qt's own hold on the context every OpenGL context of the application shares with. QtGui exports them; they are
// not in its public headers because an application normally gets the context by setting
// Qt::AA_ShareOpenGLContexts before its QApplication, which is too early for an engine loaded on demand.
QOpenGLContext* qt_gl_global_share_context();
void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace tandrel {

namespace {

// The engine draws through OpenGL and hands its frames to the window in textures, which only a context shared
// with the window's can read. When a program links the engine, the engine arranges that as the QApplication is
// made; loaded later, it finds no such context and cannot draw, so it is made here, before the first page. Where
// there is no OpenGL at all (the offscreen platform) the context is not made and the engine draws in software.
void ShareOpenGlContexts() {
    if (qt_gl_global_share_context() != nullptr) return;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGLRhi);
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    if (context->create()) {
        qt_gl_set_global_share_context(context);
    } else {
        delete context;
    }
}

// The engine's helper processes refuse to run as root inside their sandbox, so as root it runs without one.
void AllowRootWithoutSandbox() {
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

void ShutOffWhatAPageMustNotDo(QWebEngineSettings& settings) {
    for (QWebEngineSettings::WebAttribute off :
         {QWebEngineSettings::LocalContentCanAccessFileUrls, QWebEngineSettings::LocalContentCanAccessRemoteUrls,
          QWebEngineSettings::JavascriptCanOpenWindows, QWebEngineSettings::JavascriptCanAccessClipboard,
          QWebEngineSettings::JavascriptCanPaste, QWebEngineSettings::AllowWindowActivationFromJavaScript,
          QWebEngineSettings::FullScreenSupportEnabled, QWebEngineSettings::ScreenCaptureEnabled,
          QWebEngineSettings::PluginsEnabled, QWebEngineSettings::NavigateOnDropEnabled,
          QWebEngineSettings::ErrorPageEnabled}) {
        settings.setAttribute(off, false);
    }
    // No other program is started for an address the engine does not handle itself (mailto:, a custom scheme).
    settings.setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
}

// The engine's own log lines (a graphics driver that needed a second try, ...) are not the player's business; only
// its fatal errors still reach the program's output, unless whoever starts the program asks the engine otherwise.
void QuietEngineLog() {
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--log-level=3");
}

QWebEngineProfile* MakeProfile() {
    AllowRootWithoutSandbox();
    QuietEngineLog();
    ShareOpenGlContexts();
    // The engine describes its start on the info channel; the program's output is not the place for it.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    // Without a storage name the profile keeps everything in memory.
    auto* profile = new QWebEngineProfile(QCoreApplication::instance());
    ShutOffWhatAPageMustNotDo(*profile->settings());
    QObject::connect(profile, &QWebEngineProfile::downloadRequested, profile,
                     [](QWebEngineDownloadRequest* download) { download->cancel(); });
    return profile;
}

}  // namespace

QWebEngineProfile& EngineProfile() {
    // One engine a process, and one profile for it.
    static QWebEngineProfile* const profile = MakeProfile();
    return *profile;
}

}  // namespace tandrel
