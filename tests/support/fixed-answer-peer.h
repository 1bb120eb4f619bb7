#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

namespace movara::test_support {

/// A server on loopback that answers every request with the same body (a picture, a clip) and keeps the paths
/// asked for: this run's media endpoints as far as fetching goes.
class FixedAnswerPeer {
public:
    FixedAnswerPeer(QByteArray body, QByteArray contentType) : m_body(std::move(body)), m_contentType(std::move(contentType))
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(*socket); });
            }
        });
    }
    /// As "http://127.0.0.1:<port>".
    QString origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    const QStringList &asked() const { return m_asked; }

private:
    void answer(QTcpSocket &socket)
    {
        m_asked << QString::fromLatin1(socket.readAll()).section(QLatin1Char(' '), 1, 1);
        socket.write("HTTP/1.1 200 OK\r\nContent-Type: " + m_contentType + "\r\nConnection: close\r\nContent-Length: "
                     + QByteArray::number(m_body.size()) + "\r\n\r\n" + m_body);
        socket.disconnectFromHost();
    }

    QByteArray m_body;
    QByteArray m_contentType;
    QTcpServer m_server;
    QStringList m_asked;
};

/// A port on loopback that nothing answers on any more: where the media endpoints listened in an earlier run.
inline quint16 earlierRunsPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

} // namespace movara::test_support
