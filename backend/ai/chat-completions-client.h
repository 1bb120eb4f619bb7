#pragma once

#include "backend/ai/ai-endpoint.h"
#include "backend/backend-error.h"
#include "backend/json.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

class QByteArray;
class QNetworkAccessManager;

namespace movara::backend::ai {

/// Posts chat-completion requests to the configured server and hands back its answer, or the failure as
/// the code the assistants answer with: "resource-exhausted" for the server's usage limit (429),
/// "unavailable" for a server that cannot be reached or fails (5xx, a dropped connection),
/// "deadline-exceeded" past the time-out, "permission-denied" for a refused key and "internal" for any
/// other refusal or an answer that is no completion. Error texts never hold the key. Lives on a thread
/// with an event loop; calls settle there.
class ChatCompletionsClient : public QObject {
public:
    using Done = std::function<void(Json answer)>;
    using Failed = std::function<void(const BackendError &error)>;

    explicit ChatCompletionsClient(QObject *parent = nullptr);
    ~ChatCompletionsClient() override;

    /// Posts the request body; exactly one of done and failed runs, never before this call returns.
    /// Returns a handle that abandons the call (neither runs then) when it is reset.
    std::shared_ptr<void> complete(const AiEndpoint &endpoint, const Json &body, std::chrono::milliseconds timeout,
                                   Done done, Failed failed);

private:
    QNetworkAccessManager *m_network;
};

/// Whether a reply read to its end holds fewer bytes than its head announced. The network stack may report
/// such a reply as complete when the server closed the connection before the reader caught up (it depends
/// on timing), so the answer must be taken as broken off, not as a completion that failed to parse. A
/// compressed body is measured after it was unpacked, so it is not compared with its packed length.
bool endsBeforeItsLength(const QByteArray &contentLength, const QByteArray &contentEncoding, qint64 received);

/// The text with every occurrence of the secret replaced, for texts that leave the back end.
std::string withoutSecret(std::string text, const std::optional<std::string> &secret);

} // namespace movara::backend::ai
