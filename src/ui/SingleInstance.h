#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>

#include <memory>

namespace gavelon {

// One program per user: the first start holds a lock file and listens on a local socket; a
// later start finds the lock taken, asks the first one to come to the front and gives up.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // `key` names the lock and the socket; it should differ per user.
    explicit SingleInstance(const QString& key, QObject* parent = nullptr);

    // True when this process is the only one; otherwise the running one has been asked to
    // show its window.
    bool Claim();
    // Lets the next start claim: the window is gone though the process may still be ending.
    void Release();

    static QString KeyForCurrentUser();

signals:
    // Another start asked this one to show its window.
    void RaiseRequested();

private:
    bool AskRunningToRaise() const;

    QString m_key;
    QLockFile m_lock;
    std::unique_ptr<QLocalServer> m_server;
};

}  // namespace gavelon
