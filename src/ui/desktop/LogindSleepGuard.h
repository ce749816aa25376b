#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>

#include "core/list/WatchListPorts.h"

namespace gavelon {

// Holds logind's sleep inhibitor ("sleep", mode "block") while the watch list asks: logind
// keeps the computer awake for as long as Gavelon holds the descriptor it gave, and closing
// the descriptor lets go. Asked without waiting; where no logind answers (no system bus, a
// container) nothing is held and nothing fails.
class LogindSleepGuard : public QObject, public SleepGuard {
    Q_OBJECT

public:
    explicit LogindSleepGuard(const QDBusConnection& bus, QObject* parent = nullptr);

    void Hold(bool awake) override;
    // The inhibitor is held now.
    bool Holding() const { return m_lock.isValid(); }

private:
    QDBusConnection m_bus;
    bool m_wanted = false;
    bool m_asking = false;
    QDBusUnixFileDescriptor m_lock;
};

}  // namespace gavelon
