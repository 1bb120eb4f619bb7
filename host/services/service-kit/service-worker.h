#pragma once

#include "backend/json.h"
#include "backend/serial-worker.h"
#include "embedding/method-channel.h"

#include <QObject>

#include <cstdint>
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
    /// receiveCalls). Their work is queued for the worker only in that step, so a later call may go straight
    /// to the worker only while there are none; it would overtake their work otherwise.
    int callsBoundForMain() const { return m_callsBoundForMain; }
    void callBoundForMain() { ++m_callsBoundForMain; }
    void callReachedMain() { --m_callsBoundForMain; }

private:
    int m_callsBoundForMain = 0;
};

/// The encoded answer of work run here: its value as a success, or whatever it threw as an error with the
/// shared codes.
std::vector<uint8_t> encodeOutcome(const std::function<backend::Json()> &work);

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
