#include "backend/ai/chat-completions-client.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace movara::backend::ai {

namespace {

constexpr const char *kResourceExhausted = "resource-exhausted";
constexpr const char *kDeadlineExceeded = "deadline-exceeded";
/// How much of a refusal's own text is passed on.
constexpr size_t kReasonLength = 200;

/// The server's own reason ("error.message" of an OpenAI-style error), shortened.
std::string reasonIn(const QByteArray &body)
{
    try {
        const Json json = parseBoundedText(std::string_view(body.constData(), size_t(body.size())), errorCodes::internal);
        const Json *error = json.is_object() && json.contains("error") ? &json.at("error") : nullptr;
        std::string reason;
        if (error && error->is_object() && error->contains("message") && error->at("message").is_string())
            reason = error->at("message").get<std::string>();
        else if (error && error->is_string())
            reason = error->get<std::string>();
        return reason.substr(0, kReasonLength);
    } catch (const std::exception &) {
        return "";
    }
}

BackendError failureOf(QNetworkReply &reply, const QByteArray &body, const std::optional<std::string> &key)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const std::string reason = withoutSecret(reasonIn(body), key);
    const std::string suffix = reason.empty() ? "" : ": " + reason;
    if (status == 429)
        return BackendError(kResourceExhausted, "The language model server reports its usage limit reached" + suffix);
    if (status == 401 || status == 403)
        return BackendError(errorCodes::permissionDenied, "The language model server refused the key" + suffix);
    // A successful status with a failed reply is an answer that broke off, as when the connection is lost
    // halfway: the server may answer when asked again, it refused nothing.
    if (status >= 200 && status < 300)
        return BackendError(errorCodes::unavailable, "The language model server's answer broke off ("
                                                         + withoutSecret(reply.errorString().toStdString(), key) + ")");
    if (status >= 500 || status == 0)
        return BackendError(errorCodes::unavailable,
                            status ? "The language model server failed (HTTP " + std::to_string(status) + ")" + suffix
                                   : "The language model server could not be reached ("
                                         + withoutSecret(reply.errorString().toStdString(), key) + ")");
    return BackendError(errorCodes::internal,
                        "The language model server refused the request (HTTP " + std::to_string(status) + ")" + suffix);
}

/// One request in flight: its reply, its time-out and the callbacks, of which the first outcome runs one.
struct PendingCompletion {
    QPointer<QNetworkReply> reply;
    QTimer timer;
    ChatCompletionsClient::Done done;
    ChatCompletionsClient::Failed failed;
    std::optional<std::string> key;
    bool settled = false;

    void settle(std::function<void()> outcome)
    {
        if (settled)
            return;
        settled = true;
        timer.stop();
        if (reply) {
            reply->disconnect();
            reply->abort();
            reply->deleteLater();
        }
        outcome();
    }
    ~PendingCompletion()
    {
        settled = true;
        if (reply) {
            reply->disconnect();
            reply->abort();
            reply->deleteLater();
        }
    }
};

} // namespace

bool endsBeforeItsLength(const QByteArray &contentLength, const QByteArray &contentEncoding, qint64 received)
{
    const QByteArray encoding = contentEncoding.trimmed().toLower();
    if (!encoding.isEmpty() && encoding != "identity")
        return false;
    bool announced = false;
    const qint64 length = contentLength.trimmed().toLongLong(&announced);
    return announced && received < length;
}

std::string withoutSecret(std::string text, const std::optional<std::string> &secret)
{
    if (!secret || secret->empty())
        return text;
    for (size_t at = text.find(*secret); at != std::string::npos; at = text.find(*secret, at + 3))
        text.replace(at, secret->size(), "***");
    return text;
}

ChatCompletionsClient::ChatCompletionsClient(QObject *parent) : QObject(parent), m_network(new QNetworkAccessManager(this))
{
}

ChatCompletionsClient::~ChatCompletionsClient() = default;

std::shared_ptr<void> ChatCompletionsClient::complete(const AiEndpoint &endpoint, const Json &body,
                                                      std::chrono::milliseconds timeout, Done done, Failed failed)
{
    auto pending = std::make_shared<PendingCompletion>();
    pending->done = std::move(done);
    pending->failed = std::move(failed);
    pending->key = endpoint.apiKey;
    std::weak_ptr<PendingCompletion> weak = pending;

    QNetworkRequest request(QUrl(QString::fromStdString(endpoint.completionsUrl())));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("Accept", "application/json");
    if (endpoint.apiKey && endpoint.mayCarryKey())
        request.setRawHeader("Authorization", QByteArray("Bearer ") + QByteArray::fromStdString(*endpoint.apiKey));
    // A redirect could carry the key to another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    const std::string payload = body.dump();
    pending->reply = m_network->post(request, QByteArray::fromStdString(payload));
    pending->timer.setSingleShot(true);
    QObject::connect(&pending->timer, &QTimer::timeout, this, [weak]() {
        if (auto self = weak.lock())
            self->settle([self] {
                self->failed(BackendError(kDeadlineExceeded, "The language model server did not answer in time"));
            });
    });
    pending->timer.start(std::max(timeout, std::chrono::milliseconds(1)));
    QObject::connect(pending->reply, &QNetworkReply::finished, this, [weak]() {
        auto self = weak.lock();
        if (!self || !self->reply)
            return;
        QNetworkReply &reply = *self->reply;
        const QByteArray data = reply.readAll();
        const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply.error() == QNetworkReply::NoError
            && endsBeforeItsLength(reply.rawHeader("Content-Length"), reply.rawHeader("Content-Encoding"), data.size())) {
            self->settle([self] {
                self->failed(BackendError(errorCodes::unavailable,
                                          "The language model server's answer broke off (the connection closed early)"));
            });
            return;
        }
        if (reply.error() != QNetworkReply::NoError || status < 200 || status >= 300) {
            const BackendError error = failureOf(reply, data, self->key);
            self->settle([self, error] { self->failed(error); });
            return;
        }
        Json answer;
        try {
            answer = parseBoundedText(std::string_view(data.constData(), size_t(data.size())), errorCodes::internal);
        } catch (const std::exception &) {
            answer = Json();
        }
        if (!answer.is_object() || !answer.contains("choices") || !answer["choices"].is_array()
            || answer["choices"].empty()) {
            self->settle([self] {
                self->failed(BackendError(errorCodes::internal, "The language model server's answer is no chat completion"));
            });
            return;
        }
        self->settle([self, answer] { self->done(answer); });
    });
    return pending;
}

} // namespace movara::backend::ai
