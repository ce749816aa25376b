#include <QApplication>
#include <QDBusConnection>
#include <QLocale>
#include <QSettings>
#include <QSystemTrayIcon>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "TerminalAnswers.h"
#include "core/BackgroundWatchListStore.h"
#include "base/SystemClock.h"
#include "core/EbayClock.h"
#include "core/ItemReader.h"
#include "core/TableWatchListStore.h"
#include "core/searches/AuctionFinder.h"
#include "net/AuthenticationPrompt.h"
#include "net/TransferAbandon.h"
#include "store/DatabaseStartup.h"
#include "ui/AppIdentity.h"
#include "ui/DialogAuthenticationPrompt.h"
#include "ui/SingleInstance.h"
#include "ui/Translations.h"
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
    const gavelon::CommandLineAnswer answer = gavelon::AnswerOnTerminal(argc, argv);
    if (answer.ExitStatus) {
        return *answer.ExitStatus;
    }
    if (!HasDisplay()) {
        std::fputs("gavelon: no graphical display (neither DISPLAY nor WAYLAND_DISPLAY is set)\n",
                   stderr);
        return 1;
    }
    // The clock is there before any window and goes last.
    gavelon::EbayClock clock(&gavelon::SystemUtcMilliseconds, &gavelon::BootTimeNanoseconds);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gavelon"));
    QApplication::setApplicationVersion(gavelon::ProgramVersion);
    QApplication::setDesktopFileName(gavelon::DesktopId);
    gavelon::InstallTranslations(application, QLocale::system());

    gavelon::SingleInstance instance(gavelon::SingleInstance::KeyForCurrentUser());
    if (!instance.Claim()) {
        return 0;
    }
    gavelon::SetAuthenticationPrompt(std::make_shared<gavelon::DialogAuthenticationPrompt>());

    gavelon::WatchListSources sources;
    sources.Store = std::make_unique<gavelon::BackgroundWatchListStore>(
        std::make_unique<gavelon::TableWatchListStore>(
            [](gavelon::CItemTbl& items, gavelon::CSettingTbl& settings) {
                return gavelon::OpenProgramDatabase(items, settings);
            },
            gavelon::ProgramDatabaseFiles()));
    sources.EbayNow = [&clock] { return clock.GetNow(); };
    sources.EbayMilliseconds = [&clock] { return clock.NowMilliseconds(); };
    // eBay's Browse API with the user's developer keys, the item pages without.
    gavelon::ItemReader reader([&clock] { return clock.GetNow(); });
    sources.Refresh = [&reader](gavelon::AuctionItem& item, const gavelon::SiteInfo& site) {
        return reader.Read(item, site);
    };
    sources.TakeKeysRejectedNotice = [&reader] { return reader.TakeKeysRejectedNotice(); };
    sources.ApiBudget = [&reader] { return reader.BudgetFigures(); };
    sources.Searcher = [&reader, &clock](const gavelon::SearchQuery& query) {
        return gavelon::FindAuctions(query, clock.GetNow(), reader.Access());
    };
    sources.StartClockSync = [&clock] { clock.StartSync(); };
    sources.ClockSettled = [&clock] { return clock.Synchronised(); };
    // How many pages are read at once (1 to 8), for users who want to be gentler with eBay.
    sources.DownloadsAtOnce =
        QSettings(gavelon::SettingsOrganization, gavelon::SettingsApplication)
            .value(QStringLiteral("DownloadsAtOnce"), gavelon::DefaultDownloadsAtOnce)
            .toInt();
    sources.ClockReading = [&clock] { return clock.Reading(); };
    sources.NotificationBus = QDBusConnection::sessionBus();
    sources.SleepBus = QDBusConnection::systemBus();
    sources.TrayAvailable = QSystemTrayIcon::isSystemTrayAvailable();
    // With a tray the hidden window is not the last word: only Quit ends the program.
    QApplication::setQuitOnLastWindowClosed(!sources.TrayAvailable);

    auto window = std::make_unique<gavelon::WatchListWindow>(std::move(sources));
    reader.SetKeys(window->DeveloperKeys().Keys());
    window->DeveloperKeys().OnChange(
        [&reader](const gavelon::ApiKeys& keys) { reader.SetKeys(keys); });
    // A second start shows the window, also when it is hidden in the tray.
    QObject::connect(&instance, &gavelon::SingleInstance::RaiseRequested, &window->Window(),
                     &gavelon::MainWindow::BringToFront);
    QObject::connect(&window->Window(), &gavelon::MainWindow::ClosedForGood, &application,
                     &QCoreApplication::quit, Qt::QueuedConnection);
    window->Start(answer.StartInTray);
    const int status = application.exec();
    // Closing must not wait for slow servers: downloads in flight stop within a second, their
    // results are dropped with the window, and the next start may claim the lock at once.
    gavelon::AbandonAllTransfers();
    window->FinishSaving();
    window.reset();
    instance.Release();
    gavelon::SetAuthenticationPrompt(nullptr);
    return status;
}
