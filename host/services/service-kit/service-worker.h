#pragma once

#include "backend/json.h"
#include "backend/serial-worker.h"
#include "embedding/method-channel.h"
#include "embedding/standard-message-codec.h"

#include <QObject>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace movara::host {

/// How a service answers one call; copies share the one answer, and the first answer wins.
using ServiceReply = embedding::MethodResult;

/// Where a service's slow work runs, one task after another in the order asked, and how an outcome comes
/// back to the interface thread.
class ServiceWorker {
public:
    virtual ~ServiceWorker() = default;
    virtual void postToWorker(std::function<void()> task) = 0;
    /// Queues the task on the interface thread; it is dropped when the worker's owner is gone by then.
    virtual void postToMain(std::function<void()> task) = 0;

    /// Interface thread: the calls that have arrived and still have to take their step on this thread (see
    /// receiveCalls). Their work is queued for the worker only in that step, so a call's work that may go
    /// straight to the worker waits, on this thread, until every such call that came before it has taken its
    /// step; it would overtake their work otherwise.
    void callBoundForMain() { m_inCallOrder.emplace_back(); }
    /// The earliest call bound for this thread has taken its step; the work that waited for it alone goes on.
    void callReachedMain();
    /// Interface thread: posts the task to the worker now when no call bound for this thread came before it,
    /// otherwise once they all have taken their step.
    void postInCallOrder(std::function<void()> task);

private:
    /// The calls bound for this thread (empty entries) and, between them, the tasks waiting for them, in the
    /// order the calls came. Never starts with a task: one at the front is posted.
    std::deque<std::function<void()>> m_inCallOrder;
};

/// The encoded answer of work run here: its value as a success, or whatever it threw as an error with the
/// shared codes.
std::vector<uint8_t> encodeOutcome(const std::function<backend::Json()> &work);
/// The same, leaving the answer in `answer`: the caller frees it once the reply is on its way, so that the
/// interface thread, which waits for the reply, does not also wait for a large answer to be freed.
std::vector<uint8_t> encodeOutcome(const std::function<backend::Json()> &work, backend::Json &answer);
/// The encoded answer of work that writes its value straight into the answer's bytes; a throw, however much
/// was written by then, answers with its error alone.
std::vector<uint8_t> encodeWrittenOutcome(const std::function<void(embedding::ByteWriter &value)> &write);

/// Runs work on the worker and answers the call on the interface thread, but only while the service still
/// lives: its messenger may be gone with it. The answer is encoded on the worker, so a large value never
/// holds the interface thread.
void replyFromWorker(ServiceWorker &worker, std::weak_ptr<const void> service, const ServiceReply &reply,
                     std::function<backend::Json()> work);

/// A worker thread of a service's own; answers go back through this object's thread.
class OwnServiceWorker : public QObject, public ServiceWorker {
public:
    explicit OwnServiceWorker(QObject *parent = nullptr) : QObject(parent) {}
    /// Runs what is still queued, then joins.
    ~OwnServiceWorker() override = default;

    void postToWorker(std::function<void()> task) override { m_worker.post(std::move(task)); }
    void postToMain(std::function<void()> task) override;

private:
    backend::SerialWorker m_worker;
};

} // namespace movara::host
