// Starting the browser engine inside a running program, once, when the first page view is made.
#pragma once

class QWebEngineProfile;

namespace tandrel {

// The profile every page view shares: kept in memory only (no cache, cookies or history on disk), with local files,
// new windows, downloads and the engine's own error pages shut off. Made on the first call, after the engine has
// been made ready to start late; lives as long as the application.
QWebEngineProfile& EngineProfile();

}  // namespace tandrel
