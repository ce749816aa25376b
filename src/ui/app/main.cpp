#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>
#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QSystemTrayIcon>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "TerminalAnswers.h"
#include "base/SystemClock.h"
#include "core/clock/EbayClock.h"
#include "core/refresh/ItemReader.h"
#include "core/searches/AuctionFinder.h"
#include "core/storage/BackgroundWatchListStore.h"
#include "core/storage/TableWatchListStore.h"
#include "net/AuthenticationPrompt.h"
#include "net/TransferAbandon.h"
#include "store/DatabaseStartup.h"
#include "ui/alerts/RemoteAlertsHub.h"
#include "ui/desktop/SingleInstance.h"
#include "ui/window/AppIdentity.h"
#include "ui/window/DialogAuthenticationPrompt.h"
#include "ui/window/Translations.h"
#include "ui/window/WatchListWindow.h"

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

// A closing program writes what it still holds for a few seconds at most.
constexpr std::chrono::seconds ClosingWait{15};

void Say(const QString& text) {
    std::fputs(qPrintable(QStringLiteral("gavelon: %1\n").arg(text)), stderr);
}

// Nothing when this process is the only one; otherwise its exit status.
std::optional<int> ClaimOrGiveUp(gavelon::SingleInstance& instance) {
    using Claim = gavelon::SingleInstance::Claim;
    Claim claim = instance.TryClaim();
    if (claim == Claim::HeldByClosing) {
        Say(QCoreApplication::translate("main", "Gavelon is closing; starting once it has."));
        claim = instance.WaitForClosing(ClosingWait);
    }
    switch (claim) {
        case Claim::Claimed:
            return std::nullopt;
        case Claim::RaisedRunning:
            return 0;
        case Claim::HeldByClosing:
            Say(QCoreApplication::translate(
                    "main", "Gavelon has not closed after %1 seconds; start it again later.")
                    .arg(ClosingWait.count()));
            return 1;
        case Claim::NoFolder:
            Say(QCoreApplication::translate("main",
                                            "No private folder for the single-instance lock: "
                                            "%1 belongs to another user.")
                    .arg(QDir(QDir::tempPath())
                             .filePath(gavelon::SingleInstance::KeyForCurrentUser())));
            return 1;
    }
    return 1;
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

    QStringList itemsToAdd = answer.ItemsToAdd;
    if (answer.AddFromClipboard) {
        itemsToAdd << QGuiApplication::clipboard()->text().split(
            QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    }
    gavelon::SingleInstance instance(gavelon::SingleInstance::KeyForCurrentUser(),
                                     gavelon::SingleInstance::FolderForCurrentUser());
    instance.SetItemsToHand(itemsToAdd);
    if (const std::optional<int> status = ClaimOrGiveUp(instance)) {
        return *status;
    }
    gavelon::SetAuthenticationPrompt(std::make_shared<gavelon::DialogAuthenticationPrompt>());

    // The channels away from the desk keep their marks in the list's file, once it is open.
    gavelon::RemoteAlertsHub remoteAlerts([&clock] { return clock.GetNow(); });
    // What items sold for is kept in the list's file too.
    gavelon::SoldPricesOnFile soldPrices([&clock] { return clock.GetNow(); });
    // The items' photos are kept in a folder beside it.
    gavelon::KeptPhotos photos;
    gavelon::WatchListSources sources;
    sources.RemoteChannels = &remoteAlerts;
    sources.SoldPrices = &soldPrices;
    sources.Photos = &photos;
    sources.Store = std::make_unique<gavelon::BackgroundWatchListStore>(
        std::make_unique<gavelon::TableWatchListStore>(
            [&remoteAlerts, &soldPrices, &photos](gavelon::CItemTbl& items,
                                                  gavelon::CSettingTbl& settings) {
                gavelon::DatabaseStartup startup = gavelon::OpenProgramDatabase(items, settings);
                if (!startup.File.empty() && !startup.Unreadable) {
                    remoteAlerts.SetDatabase(startup.File.string());
                    soldPrices.SetDatabase(startup.File.string());
                    photos.SetDatabase(startup.File);
                }
                return startup;
            },
            gavelon::ProgramDatabaseFiles(), &photos));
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
    // Items handed by a later start (`gavelon --add`), and this start's own, join the list; before
    // it is loaded they wait as a typed entry does.
    QObject::connect(&instance, &gavelon::SingleInstance::AddRequested, &window->Window(),
                     [&window](const QStringList& items) {
                         window->Logic().AddSeveralEntered(items.join(u'\n').toStdWString());
                     });
    QObject::connect(&window->Window(), &gavelon::MainWindow::ClosedForGood, &application,
                     &QCoreApplication::quit, Qt::QueuedConnection);
    window->Start(answer.StartInTray);
    if (!itemsToAdd.isEmpty()) {
        window->Logic().AddSeveralEntered(itemsToAdd.join(u'\n').toStdWString());
    }
    const int status = application.exec();
    // A start from now on waits for this process to let go instead of asking it to show.
    instance.StopAnswering();
    // Closing must not wait for slow servers: downloads in flight stop within a second, their
    // results are dropped with the window, and the next start may claim the lock at once.
    gavelon::AbandonAllTransfers();
    window->FinishSaving();
    window.reset();
    instance.Release();
    gavelon::SetAuthenticationPrompt(nullptr);
    return status;
}
