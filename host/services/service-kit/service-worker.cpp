#include "host/services/service-kit/service-worker.h"

#include "embedding/json-message-codec.h"
#include "embedding/standard-method-codec.h"
#include "backend/backend-error.h"

#include <QMetaObject>

namespace movara::host {

std::vector<uint8_t> encodeOutcome(const std::function<backend::Json()> &work)
{
    backend::Json answer;
    return encodeOutcome(work, answer);
}

std::vector<uint8_t> encodeOutcome(const std::function<backend::Json()> &work, backend::Json &answer)
{
    try {
        answer = work();
        return embedding::jsonCodec::encodeSuccessEnvelope(answer);
    } catch (...) {
        const backend::BackendError failure = backend::errorFrom(std::current_exception());
        return embedding::StandardMethodCodec::encodeErrorEnvelope(failure.code(), failure.what(), {});
    }
}

std::vector<uint8_t> encodeWrittenOutcome(const std::function<void(embedding::ByteWriter &value)> &write)
{
    try {
        // A success envelope is its leading zero and the value.
        std::vector<uint8_t> bytes{0};
        embedding::ByteWriter writer(bytes);
        write(writer);
        return bytes;
    } catch (...) {
        const backend::BackendError failure = backend::errorFrom(std::current_exception());
        return embedding::StandardMethodCodec::encodeErrorEnvelope(failure.code(), failure.what(), {});
    }
}

void replyFromWorker(ServiceWorker &worker, std::weak_ptr<const void> service, const ServiceReply &reply,
                     std::function<backend::Json()> work)
{
    worker.postToWorker([&worker, service = std::move(service), reply, work = std::move(work)]() {
        backend::Json answer;
        auto envelope = std::make_shared<const std::vector<uint8_t>>(encodeOutcome(work, answer));
        worker.postToMain([service, reply, envelope]() {
            if (service.lock())
                reply.sendEnvelope(*envelope);
        });
        // The answer is freed only now, while the interface thread already takes up the reply.
    });
}

void ServiceWorker::callReachedMain()
{
    if (m_inCallOrder.empty())
        return;
    m_inCallOrder.pop_front();
    while (!m_inCallOrder.empty() && m_inCallOrder.front()) {
        postToWorker(std::move(m_inCallOrder.front()));
        m_inCallOrder.pop_front();
    }
}

void ServiceWorker::postInCallOrder(std::function<void()> task)
{
    if (!task)
        return;
    if (m_inCallOrder.empty())
        postToWorker(std::move(task));
    else
        m_inCallOrder.push_back(std::move(task));
}

void OwnServiceWorker::postToMain(std::function<void()> task)
{
    QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection);
}

} // namespace movara::host
