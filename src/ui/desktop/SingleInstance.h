#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QStringList>

#include <chrono>
#include <memory>

namespace gavelon {

// One program per user: the first start holds a lock file and listens on a local socket beside
// it; a later start finds the lock taken, asks the first one to come to the front and gives up.
// A closing program keeps the lock until its last write but answers no more, so that a start
// meanwhile waits for it rather than give up to a program that is ending.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Claim {
        // This process is the only one.
        Claimed,
        // The running one has been asked to show its window.
        RaisedRunning,
        // The one holding the lock answers no more: it is closing.
        HeldByClosing,
        // There is no folder of this user's own for the lock.
        NoFolder,
    };

    // `key` names the lock and the socket; both live in `folder`, which should be this user's
    // own (FolderForCurrentUser). An empty folder claims nothing.
    SingleInstance(const QString& key, const QString& folder, QObject* parent = nullptr);

    // Items this start hands to a running one, each an item number or address; they go
    // with the request to come to the front.
    void SetItemsToHand(QStringList items) { m_itemsToHand = std::move(items); }

    Claim TryClaim();
    // After HeldByClosing: waits, for at most `limit`, until the closing one lets go (and
    // claims) or a running one answers.
    Claim WaitForClosing(std::chrono::milliseconds limit);
    // At closing: later starts wait for Release.
    void StopAnswering();
    // Lets the next start claim: the window is gone though the process may still be ending.
    void Release();

    static QString KeyForCurrentUser();
    // $XDG_RUNTIME_DIR when it is set, else a folder of this user's own in the temporary
    // folder, made with mode 0700; empty when that is taken by another user or cannot be
    // made private. The lock and its socket share the folder, so that two starts that agree
    // on one agree on the other.
    static QString FolderForCurrentUser();

signals:
    // Another start asked this one to show its window.
    void RaiseRequested();
    // Another start handed these items (numbers or addresses) to add.
    void AddRequested(const QStringList& items);

private:
    bool AskRunningToRaise() const;
    void Listen();

    QStringList m_itemsToHand;
    QString m_socketPath;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
};

}  // namespace gavelon
