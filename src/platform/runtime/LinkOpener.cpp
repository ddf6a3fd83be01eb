/*
 * Checks a link's form and scheme before handing it to the desktop. The base class does the
 * checking, so launch receives only links that passed.
 */
#include "platform/runtime/LinkOpener.h"

#include "platform/runtime/QtText.h"
#include "platform/runtime/Trace.h"

#include <QDesktopServices>
#include <QUrl>

#include <string>

namespace platform {

void LinkOpener::open(std::string_view url) {
    const QUrl link(toQt(url), QUrl::StrictMode);
    const bool isPage = (link.scheme() == "http" || link.scheme() == "https") && !link.host().isEmpty();
    if (link.isValid() && (isPage || link.scheme() == "mailto")) {
        launch(url);
    } else {
        traceError("Not a web or mail link: " + std::string(url));
    }
}

void SystemLinkOpener::launch(std::string_view url) {
    if (!QDesktopServices::openUrl(QUrl(toQt(url)))) {
        traceError("No program could open " + std::string(url));
    }
}

}  // namespace platform
