/*
 * Answers a page's requests with a refusal. The constructor connects the engine's request signals
 * to handlers that deny or reject them, and the overrides return the value that means no where the
 * engine calls the page directly. Navigation alone can be granted, depending on the scheme and the
 * frame. Nothing is remembered between requests.
 */
#include "platform/qt/web_engine/guarded_page.h"

#include <QAuthenticator>
#include <QWebEngineClientCertificateSelection>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineRegisterProtocolHandlerRequest>

namespace tandrel {

namespace {

bool IsWebScheme(const QUrl& url) {
    return url.scheme() == QStringLiteral("http") || url.scheme() == QStringLiteral("https");
}

// An empty page made for a frame of the page itself (an iframe without a source), which loads nothing.
bool IsEmptyFrame(const QUrl& url) { return url.scheme() == QStringLiteral("about"); }

// An authenticator left empty cancels the log-in, without a dialog.
void RefuseLogIn(QAuthenticator* authenticator) { *authenticator = QAuthenticator(); }

}  // namespace

GuardedPage::GuardedPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {
    connect(this, &QWebEnginePage::featurePermissionRequested, this, [this](const QUrl& origin, Feature feature) {
        // The answer covers this one pair of origin and feature, so another pair raises the signal
        // again.
        setFeaturePermission(origin, feature, PermissionDeniedByUser);
    });
    connect(this, &QWebEnginePage::fullScreenRequested, this,
            [](QWebEngineFullScreenRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::fileSystemAccessRequested, this,
            [](QWebEngineFileSystemAccessRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
            [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });
    // Selecting none lets the connection go on without a certificate; the server then decides
    // whether to serve the page.
    connect(this, &QWebEnginePage::selectClientCertificate, this,
            [](QWebEngineClientCertificateSelection selection) { selection.selectNone(); });
    connect(this, &QWebEnginePage::authenticationRequired, this,
            [](const QUrl&, QAuthenticator* authenticator) { RefuseLogIn(authenticator); });
    connect(this, &QWebEnginePage::proxyAuthenticationRequired, this,
            [](const QUrl&, QAuthenticator* authenticator, const QString&) { RefuseLogIn(authenticator); });
}

// about:blank passes in an iframe but not as the page itself; a file: or data: address is refused
// in both.
bool GuardedPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) {
    return IsWebScheme(url) || (!isMainFrame && IsEmptyFrame(url));
}

// A null page tells the engine that no window was made.
QWebEnginePage* GuardedPage::createWindow(WebWindowType) { return nullptr; }

QStringList GuardedPage::chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) { return {}; }

void GuardedPage::javaScriptAlert(const QUrl&, const QString&) {}

// False is what the script would get had the player pressed Cancel.
bool GuardedPage::javaScriptConfirm(const QUrl&, const QString&) { return false; }

// With false returned, the result string is left unwritten.
bool GuardedPage::javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) { return false; }

// The page's own log is not the program's.
void GuardedPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) {}

}  // namespace tandrel
