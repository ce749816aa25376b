#include <QApplication>
#include <QDBusConnection>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/TableWatchListStore.h"
#include "net/AuthenticationPrompt.h"
#include "store/DatabaseStartup.h"
#include "ui/DialogAuthenticationPrompt.h"
#include "ui/SingleInstance.h"
#include "ui/WatchListWindow.h"

namespace {

// Qt would abort with a core dump when it cannot reach a display; say it plainly instead.
bool HasDisplay() {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!HasDisplay()) {
        std::fputs("gavelon: no graphical display (neither DISPLAY nor WAYLAND_DISPLAY is set)\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gavelon"));
    QApplication::setDesktopFileName(QStringLiteral("gavelon"));

    gavelon::SingleInstance instance(gavelon::SingleInstance::KeyForCurrentUser());
    if (!instance.Claim()) {
        return 0;
    }
    gavelon::SetAuthenticationPrompt(std::make_shared<gavelon::DialogAuthenticationPrompt>());

    gavelon::WatchListSources sources;
    sources.Store = std::make_unique<gavelon::TableWatchListStore>(
        [](gavelon::CItemTbl& items, gavelon::CSettingTbl& settings) {
            return gavelon::OpenProgramDatabase(items, settings);
        });
    // Until the item refresh and the eBay clock join the program, rows keep what the database
    // holds and time runs on the computer's clock.
    sources.EbayNow = [] {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    sources.Refresh = [](gavelon::AuctionItem&, const gavelon::SiteInfo&, bool) { return false; };
    sources.StartClockSync = [] {};
    sources.NotificationBus = QDBusConnection::sessionBus();

    gavelon::WatchListWindow window(std::move(sources));
    QObject::connect(&instance, &gavelon::SingleInstance::RaiseRequested, &window.Window(),
                     &gavelon::MainWindow::BringToFront);
    window.Start();
    const int status = application.exec();
    gavelon::SetAuthenticationPrompt(nullptr);
    return status;
}
