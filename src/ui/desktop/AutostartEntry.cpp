/*
 * The desktop entry file is itself the setting: its presence means on, its absence off, and no
 * flag is kept elsewhere. All three public functions build the path afresh from the environment,
 * so they agree on one file.
 */
#include "ui/desktop/AutostartEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "ui/window/AppIdentity.h"

namespace gavelon {
namespace {

const char* const EntryText =
    "[Desktop Entry]\n"
    "Type=Application\n"
    "Name=Gavelon\n"
    "Comment=Watch eBay auctions from the tray\n"
    "Exec=gavelon --tray\n"
    "Icon=gavelon\n"
    "Terminal=false\n"
    "X-GNOME-Autostart-enabled=true\n";

QString ConfigHome() {
    const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative value is invalid by the XDG rules and is ignored.
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured)) {
        return configured;
    }
    return QDir::homePath() + QStringLiteral("/.config");
}

}  // namespace

QString AutostartEntryPath() {
    return ConfigHome() + QStringLiteral("/autostart/") + DesktopId + QStringLiteral(".desktop");
}

bool StartsWithSession() {
    return QFileInfo::exists(AutostartEntryPath());
}

bool SetStartWithSession(bool start) {
    const QString path = AutostartEntryPath();
    if (!start) {
        // An entry that is already gone counts as success.
        return !QFileInfo::exists(path) || QFile::remove(path);
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the entry only in commit(). A failed write
    // makes commit() return false and leaves an earlier entry whole, so write() needs no check of
    // its own.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(EntryText);
    return file.commit();
}

}  // namespace gavelon
