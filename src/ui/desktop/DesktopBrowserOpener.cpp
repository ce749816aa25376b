#include "ui/desktop/DesktopBrowserOpener.h"

#include <QDesktopServices>
#include <QUrl>

#include "ui/window/QtText.h"

namespace gavelon {

void DesktopBrowserOpener::Open(const std::wstring& url) {
    // The address is handed over as a URL, never through a shell, so a seller id read from a
    // page cannot become part of a command.
    const QUrl address(FromWide(url), QUrl::TolerantMode);
    if (address.isValid() && (address.scheme() == u"http" || address.scheme() == u"https")) {
        QDesktopServices::openUrl(address);
    }
}

}  // namespace gavelon
