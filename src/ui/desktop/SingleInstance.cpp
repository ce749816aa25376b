#include "ui/desktop/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace gavelon {
namespace {

constexpr int ConnectMilliseconds = 2000;
// How long each look at a closing program's lock waits before asking again.
constexpr int LockWaitMilliseconds = 200;
// A line each: "raise" first, which older programs look for, then "add ITEM" for each item.
const QByteArray RaiseMessage = QByteArrayLiteral("raise\n");
const QByteArray AddWord = QByteArrayLiteral("add ");

// The folder at `path` when it is this user's alone; another user's folder there could hand
// the lock and socket to them.
bool PrivateFolder(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (mkdir(name.constData(), S_IRWXU) != 0 && errno != EEXIST) {
        return false;
    }
    struct stat status {};
    if (lstat(name.constData(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != getuid()) {
        return false;
    }
    return (status.st_mode & (S_IRWXG | S_IRWXO)) == 0 || chmod(name.constData(), S_IRWXU) == 0;
}

}  // namespace

SingleInstance::SingleInstance(const QString& key, const QString& folder, QObject* parent)
    : QObject(parent) {
    if (folder.isEmpty()) {
        return;
    }
    m_socketPath = QDir(folder).filePath(key);
    m_lock = std::make_unique<QLockFile>(QDir(folder).filePath(key + QStringLiteral(".lock")));
    // A lock left by a process that has died is taken over at once.
    m_lock->setStaleLockTime(0);
}

QString SingleInstance::KeyForCurrentUser() {
    return QStringLiteral("gavelon-%1").arg(static_cast<qulonglong>(getuid()));
}

QString SingleInstance::FolderForCurrentUser() {
    const QString runtime = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime)) {
        return runtime;
    }
    const QString own = QDir(QDir::tempPath()).filePath(KeyForCurrentUser());
    return PrivateFolder(own) ? own : QString();
}

bool SingleInstance::AskRunningToRaise() const {
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(ConnectMilliseconds)) {
        return false;
    }
    QByteArray message = RaiseMessage;
    for (const QString& item : m_itemsToHand) {
        // An item is one line: what a line break would split is no item number or address.
        message += AddWord + item.simplified().toUtf8() + '\n';
    }
    socket.write(message);
    socket.waitForBytesWritten(ConnectMilliseconds);
    socket.disconnectFromServer();
    return true;
}

SingleInstance::Claim SingleInstance::TryClaim() {
    if (!m_lock) {
        return Claim::NoFolder;
    }
    if (m_lock->tryLock(0)) {
        Listen();
        return Claim::Claimed;
    }
    return AskRunningToRaise() ? Claim::RaisedRunning : Claim::HeldByClosing;
}

SingleInstance::Claim SingleInstance::WaitForClosing(std::chrono::milliseconds limit) {
    if (!m_lock) {
        return Claim::NoFolder;
    }
    const QDeadlineTimer deadline(limit);
    do {
        if (m_lock->tryLock(LockWaitMilliseconds)) {
            Listen();
            return Claim::Claimed;
        }
        // The holder was only starting, and answers now.
        if (AskRunningToRaise()) {
            return Claim::RaisedRunning;
        }
    } while (!deadline.hasExpired());
    return Claim::HeldByClosing;
}

// Only with the lock held: a socket left under the name is then a dead process's, never that of
// a program that holds the lock.
void SingleInstance::Listen() {
    QLocalServer::removeServer(m_socketPath);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            // The whole message is read once the other start has let go.
            auto received = std::make_shared<QByteArray>();
            connect(socket, &QLocalSocket::readyRead, this,
                    [socket, received] { *received += socket->readAll(); });
            connect(socket, &QLocalSocket::disconnected, this, [this, socket, received] {
                *received += socket->readAll();
                QStringList items;
                bool raise = false;
                for (const QByteArray& line : received->split('\n')) {
                    if (line.startsWith(AddWord)) {
                        items << QString::fromUtf8(line.mid(AddWord.size())).trimmed();
                    } else if (line == RaiseMessage.trimmed()) {
                        raise = true;
                    }
                }
                socket->deleteLater();
                items.removeAll(QString());
                if (raise) {
                    emit RaiseRequested();
                }
                if (!items.isEmpty()) {
                    emit AddRequested(items);
                }
            });
        }
    });
    m_server->listen(m_socketPath);
}

void SingleInstance::StopAnswering() {
    m_server.reset();
}

void SingleInstance::Release() {
    m_server.reset();
    if (m_lock) {
        m_lock->unlock();
    }
}

}  // namespace gavelon
