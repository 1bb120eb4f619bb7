#pragma once

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

#include <deque>
#include <string>
#include <vector>

namespace movara::test_support {

/// An address search server on loopback that answers "/search" from a script, one step per request, and
/// keeps what it was asked. A step answers with a status and a body at once, or holds its answer until
/// the test releases it (a slow peer).
class FakeGeocoderPeer {
public:
    struct Received {
        std::string path;
        /// The decoded query parameters in the order sent.
        std::vector<std::pair<std::string, std::string>> parameters;
        std::string userAgent;
    };

    FakeGeocoderPeer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] { accept(); });
    }

    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(m_server.serverPort()); }

    void answer(int status, std::string body) { m_script.push_back({status, std::move(body), false}); }
    /// The next request waits for release().
    void hold(int status, std::string body) { m_script.push_back({status, std::move(body), true}); }
    /// Answers the oldest held request.
    void release()
    {
        if (m_held.empty())
            return;
        const Held held = m_held.front();
        m_held.pop_front();
        if (held.socket)
            write(held.socket, held.status, held.body);
    }

    const std::vector<Received> &received() const { return m_received; }

private:
    struct Step {
        int status;
        std::string body;
        bool held;
    };
    struct Held {
        QTcpSocket *socket;
        int status;
        std::string body;
    };

    static void write(QTcpSocket *socket, int status, const std::string &body)
    {
        const std::string head = "HTTP/1.1 " + std::to_string(status) + " Answer\r\nContent-Type: application/json\r\n"
                                 "Connection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n";
        socket->write(QByteArray::fromStdString(head + body));
        socket->disconnectFromHost();
    }

    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                buffer->append(socket->readAll());
                const qsizetype end = buffer->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                const QList<QByteArray> lines = buffer->left(end).split('\n');
                Received received;
                const QList<QByteArray> request = lines.front().trimmed().split(' ');
                const QUrl target(QString::fromLatin1(request.value(1)));
                received.path = target.path(QUrl::FullyDecoded).toStdString();
                for (const auto &[key, value] : QUrlQuery(target).queryItems(QUrl::FullyDecoded))
                    received.parameters.emplace_back(key.toStdString(), value.toStdString());
                for (const QByteArray &line : lines)
                    if (line.toLower().startsWith("user-agent:"))
                        received.userAgent = line.mid(11).trimmed().toStdString();
                m_received.push_back(received);
                buffer->clear();
                const Step step = m_script.empty() ? Step{200, "[]", false} : m_script.front();
                if (!m_script.empty())
                    m_script.pop_front();
                if (step.held)
                    m_held.push_back({socket, step.status, step.body});
                else
                    write(socket, step.status, step.body);
            });
        }
    }

    QTcpServer m_server;
    std::deque<Step> m_script;
    std::deque<Held> m_held;
    std::vector<Received> m_received;
};

} // namespace movara::test_support
