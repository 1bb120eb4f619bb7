#pragma once

#include <nlohmann/json.hpp>

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace movara::test_support {

/// A chat-completions server on loopback that answers from a script, one step per request, and keeps what
/// it was sent. A step answers with a status and a body (fixed, or made from the request), drops the
/// connection before answering or halfway through the answer's body, or never answers.
class FakeChatCompletionsPeer {
public:
    using Json = nlohmann::ordered_json;
    enum class Kind { answer, drop, dropMidAnswer, hang };
    struct Received {
        std::string path;
        std::string authorization;
        Json body;
    };
    struct Step {
        Kind kind = Kind::answer;
        int status = 200;
        std::string body;
        /// When set, makes the body from the request instead.
        std::function<std::string(const Received &)> bodyFor;
    };

    FakeChatCompletionsPeer() { m_server.listen(QHostAddress::LocalHost, 0); QObject::connect(&m_server, &QTcpServer::newConnection, [this] { accept(); }); }

    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(m_server.serverPort()) + "/v1"; }

    /// A completion whose message is the text.
    void answerText(const std::string &text, int promptTokens = 100, int completionTokens = 20)
    {
        m_script.push_back({Kind::answer, 200, completion({{"role", "assistant"}, {"content", text}}, promptTokens, completionTokens).dump()});
    }
    /// A completion that calls one tool with the arguments.
    void answerToolCall(const std::string &tool, const Json &arguments, const std::string &id = "call-1",
                        int promptTokens = 100, int completionTokens = 20)
    {
        const Json call = {{"id", id}, {"type", "function"}, {"function", {{"name", tool}, {"arguments", arguments.dump()}}}};
        m_script.push_back({Kind::answer, 200,
                            completion({{"role", "assistant"}, {"content", nullptr}, {"tool_calls", Json::array({call})}},
                                       promptTokens, completionTokens)
                                .dump()});
    }
    /// A completion that calls one tool with arguments made from the request, for a tool that must echo
    /// what the request carried (the whole context, changed).
    void answerToolCallFrom(const std::string &tool, std::function<Json(const Received &)> arguments,
                            const std::string &id = "call-1")
    {
        m_script.push_back({Kind::answer, 200, {}, [tool, arguments = std::move(arguments), id](const Received &request) {
                                const Json call = {{"id", id}, {"type", "function"},
                                                   {"function", {{"name", tool}, {"arguments", arguments(request).dump()}}}};
                                return completion({{"role", "assistant"}, {"content", nullptr}, {"tool_calls", Json::array({call})}},
                                                  100, 20)
                                    .dump();
                            }});
    }
    void answerStatus(int status, const std::string &body) { m_script.push_back({Kind::answer, status, body}); }
    void dropConnection() { m_script.push_back({Kind::drop}); }
    /// Sends the head and the first half of a completion with the text, then closes the connection, as a peer
    /// that goes away mid-answer.
    void dropMidAnswer(const std::string &text)
    {
        m_script.push_back({Kind::dropMidAnswer, 200, completion({{"role", "assistant"}, {"content", text}}, 100, 20).dump()});
    }
    void neverAnswer() { m_script.push_back({Kind::hang}); }

    const std::vector<Received> &received() const { return m_received; }

private:
    static Json completion(const Json &message, int promptTokens, int completionTokens)
    {
        return {{"id", "chatcmpl-fake"},
                {"object", "chat.completion"},
                {"choices", Json::array({{{"index", 0}, {"message", message}, {"finish_reason", "stop"}}})},
                {"usage", {{"prompt_tokens", promptTokens}, {"completion_tokens", completionTokens},
                           {"total_tokens", promptTokens + completionTokens}}}};
    }

    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                buffer->append(socket->readAll());
                const qsizetype headerEnd = buffer->indexOf("\r\n\r\n");
                if (headerEnd < 0)
                    return;
                const QByteArray head = buffer->left(headerEnd);
                qsizetype length = 0;
                for (const QByteArray &line : head.split('\n'))
                    if (line.toLower().startsWith("content-length:"))
                        length = line.mid(15).trimmed().toLongLong();
                if (buffer->size() < headerEnd + 4 + length)
                    return;
                Received received;
                received.path = head.split(' ').value(1).toStdString();
                for (const QByteArray &line : head.split('\n'))
                    if (line.toLower().startsWith("authorization:"))
                        received.authorization = line.mid(14).trimmed().toStdString();
                received.body = Json::parse(buffer->mid(headerEnd + 4, length).toStdString(), nullptr, false);
                m_received.push_back(received);
                buffer->clear();
                respond(*socket);
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void respond(QTcpSocket &socket)
    {
        Step step{Kind::answer, 500, R"({"error":{"message":"the script has no step for this request"}})"};
        if (!m_script.empty()) {
            step = m_script.front();
            m_script.pop_front();
        }
        if (step.kind == Kind::drop) {
            socket.abort();
            return;
        }
        if (step.kind == Kind::hang)
            return;
        const QByteArray body = QByteArray::fromStdString(step.bodyFor ? step.bodyFor(m_received.back()) : step.body);
        const QByteArray head = "HTTP/1.1 " + QByteArray::number(step.status) + " Scripted\r\nContent-Type: application/json\r\n"
                                "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
        if (step.kind == Kind::dropMidAnswer) {
            socket.write(head + body.left(body.size() / 2));
            socket.flush();
            // A moment for the half to reach the reader before the connection goes.
            QTimer::singleShot(100, &socket, [&socket] { socket.abort(); });
            return;
        }
        socket.write(head + body);
        socket.disconnectFromHost();
    }

    QTcpServer m_server;
    std::deque<Step> m_script;
    std::vector<Received> m_received;
};

} // namespace movara::test_support
