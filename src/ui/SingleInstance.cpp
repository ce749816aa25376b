/*
 * Keeps a second start of the program from running beside the first. Claim() tries the lock file:
 * the winner listens on a local socket, the loser sends a short message to that socket, which the
 * winner turns into RaiseRequested. Release() gives up both.
 */
#include "ui/SingleInstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

#include <unistd.h>

namespace gavelon {
namespace {

constexpr int ConnectMilliseconds = 2000;
const QByteArray RaiseMessage = QByteArrayLiteral("raise\n");

QString LockPath(const QString& key) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Not every session has a runtime folder; the temporary one stands in for it.
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    return QDir(folder).filePath(key + QStringLiteral(".lock"));
}

}  // namespace

SingleInstance::SingleInstance(const QString& key, QObject* parent)
    : QObject(parent), m_key(key), m_lock(LockPath(key)) {
    // A lock left by a process that has died is taken over at once.
    m_lock.setStaleLockTime(0);
}

QString SingleInstance::KeyForCurrentUser() {
    return QStringLiteral("gavelon-%1").arg(static_cast<qulonglong>(getuid()));
}

bool SingleInstance::AskRunningToRaise() const {
    QLocalSocket socket;
    socket.connectToServer(m_key);
    if (!socket.waitForConnected(ConnectMilliseconds)) {
        return false;
    }
    socket.write(RaiseMessage);
    socket.waitForBytesWritten(ConnectMilliseconds);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::Claim() {
    // A timeout of 0 tries once without waiting.
    if (!m_lock.tryLock(0)) {
        AskRunningToRaise();
        return false;
    }
    // Holding the lock, any socket left under the name is a dead process's.
    QLocalServer::removeServer(m_key);
    m_server = std::make_unique<QLocalServer>();
    // Has to be set before listen(), which creates the socket with these access rights.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        // Takes every waiting connection, as several may have queued up by the time the signal is
        // handled.
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().contains(RaiseMessage.trimmed())) {
                    emit RaiseRequested();
                }
            });
        }
    });
    m_server->listen(m_key);
    return true;
}

// The server goes before the lock. The other way round, a new start could already be listening
// under the name when closing this server removes the socket file.
void SingleInstance::Release() {
    m_server.reset();
    m_lock.unlock();
}

}  // namespace gavelon
