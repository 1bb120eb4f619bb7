#include "embedding/in-order-decoding.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include <deque>
#include <memory>
#include <vector>

namespace movara::embedding::inOrderDecoding {

namespace {

struct Slot {
    Handover handover;
    bool ready = false;
};

/// The messages of one thread still to be handed over, oldest first, and the object whose thread they
/// are handed over on.
struct Queue {
    std::deque<std::shared_ptr<Slot>> waiting;
    std::unique_ptr<QObject> context = std::make_unique<QObject>();

    void handOverReady()
    {
        // A handover may let another message in (a listener that calls again); it queues behind the rest.
        while (!waiting.empty() && waiting.front()->ready) {
            const std::shared_ptr<Slot> slot = waiting.front();
            waiting.pop_front();
            slot->handover();
        }
    }
};

Queue &queue()
{
    thread_local Queue queue;
    return queue;
}

QThreadPool &workers()
{
    // Apart from the global pool, so that decoding never waits behind other work nor holds it up.
    static QThreadPool *pool = [] {
        auto *made = new QThreadPool();
        made->setMaxThreadCount(2);
        return made;
    }();
    return *pool;
}

} // namespace

namespace {

/// Only the application's thread is sure to run an event loop that takes a handover back.
bool onInterfaceThread()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

void onWorker(const uint8_t *data, size_t size, Decode decode, Queue &own)
{
    auto slot = std::make_shared<Slot>();
    own.waiting.push_back(slot);
    auto bytes = std::make_shared<std::vector<uint8_t>>(data, data + size);
    QPointer<QObject> context = own.context.get();
    workers().start([slot, bytes, context, decode = std::move(decode)]() mutable {
        Handover handover = decode(bytes->data(), bytes->size());
        bytes.reset();
        // Queued to the arriving thread: the value is handed over there, in its turn.
        QMetaObject::invokeMethod(context.data(), [slot, handover = std::move(handover)]() mutable {
            slot->handover = std::move(handover);
            slot->ready = true;
            queue().handOverReady();
        }, Qt::QueuedConnection);
    });
}

} // namespace

void decode(const uint8_t *data, size_t size, Decode decode, size_t workerSize)
{
    Queue &own = queue();
    if (size < workerSize || !onInterfaceThread()) {
        Handover handover = decode(data, size);
        if (own.waiting.empty()) {
            handover();
            return;
        }
        own.waiting.push_back(std::make_shared<Slot>(Slot{std::move(handover), true}));
        return;
    }
    onWorker(data, size, std::move(decode), own);
}

void decode(const uint8_t *data, size_t size, Decode decode)
{
    inOrderDecoding::decode(data, size, std::move(decode), kWorkerSize);
}

void decodeHandedOver(const uint8_t *data, size_t size, Decode decode)
{
    if (size < kWorkerSize || !onInterfaceThread()) {
        decode(data, size)();
        return;
    }
    onWorker(data, size, std::move(decode), queue());
}

} // namespace movara::embedding::inOrderDecoding
