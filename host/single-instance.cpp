#include "single-instance.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>

namespace {

constexpr int kHandOffTimeoutMs = 2000;
/// A link is one line; a peer that sends more than this without ending a line is not a start of ours.
constexpr qint64 kMaxLinkBytes = 64 * 1024;

} // namespace

QString SingleInstance::serverName(const QString &dataFolder)
{
    const QByteArray digest = QCryptographicHash::hash(dataFolder.toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("movara-") + QString::fromLatin1(digest.toHex().left(16));
}

QStringList SingleInstance::appLinks(const QStringList &arguments)
{
    QStringList links;
    for (const QString &argument : arguments)
        if (argument.startsWith(QLatin1String("movara:"), Qt::CaseInsensitive))
            links.append(argument);
    return links;
}

bool SingleInstance::handOff(const QString &name, const QStringList &links)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kHandOffTimeoutMs))
        return false;
    for (const QString &link : links)
        socket.write(link.toUtf8() + '\n');
    socket.flush();
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(kHandOffTimeoutMs))
            return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kHandOffTimeoutMs);
    return true;
}

SingleInstance::SingleInstance(QObject *parent) : QObject(parent), m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                while (socket->canReadLine()) {
                    const QString line = QString::fromUtf8(socket->readLine()).trimmed();
                    // Only the App's own links pass: the socket is the user's, but nothing else belongs here.
                    if (!appLinks({line}).isEmpty())
                        emit linkReceived(line);
                }
                if (socket->bytesAvailable() > kMaxLinkBytes)
                    socket->abort();
            });
        }
    });
}

bool SingleInstance::listen(const QString &name)
{
    if (m_server->listen(name))
        return true;
    // The data folder is ours, so a socket under the name is one a killed program left behind.
    QLocalServer::removeServer(name);
    return m_server->listen(name);
}
