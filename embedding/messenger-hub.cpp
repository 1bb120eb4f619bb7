#include "embedding/messenger-hub.h"

#include <QMetaObject>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <memory>

// What the App holds while one of its handlers owes an answer.
struct MovaraResponse {
    movara::embedding::ReplySender reply;
};

namespace movara::embedding {

MessengerHub::MessengerHub(QObject *parent)
    : QObject(parent), m_hostSide(*this, m_hostHandlers, m_appHandlers), m_appSide(*this, m_appHandlers, m_hostHandlers)
{
    m_api.version = MOVARA_MESSENGER_API_VERSION;
    m_api.context = this;
    m_api.send = &MessengerHub::apiSend;
    m_api.setHandler = &MessengerHub::apiSetHandler;
    m_api.respond = &MessengerHub::apiRespond;
}

MessengerHub::~MessengerHub() = default;

void MessengerHub::Side::send(const std::string &channel, std::vector<uint8_t> message, BinaryReply reply)
{
    m_hub.deliver(m_peer, channel, std::move(message), std::move(reply));
}

void MessengerHub::Side::setMessageHandler(const std::string &channel, BinaryMessageHandler handler)
{
    if (handler)
        m_own[channel] = Handler{std::move(handler), false};
    else
        m_own.erase(channel);
}

void MessengerHub::Side::setMessageHandlerAtOnce(const std::string &channel, BinaryMessageHandler handler)
{
    if (handler)
        m_own[channel] = Handler{std::move(handler), true};
    else
        m_own.erase(channel);
}

void MessengerHub::deliver(HandlerTable &table, const std::string &channel, std::vector<uint8_t> message,
                           BinaryReply reply)
{
    // At once only on the hub's own thread: handlers are written for that thread, whoever sends, and the
    // tables belong to it.
    if (QThread::currentThread() == thread()) {
        if (const auto it = table.find(channel); it != table.end() && it->second.atOnce) {
            // A copy, so that a handler that clears itself does not destroy the function it runs in.
            const BinaryMessageHandler handler = it->second.run;
            deliverAtOnce(handler, message, std::move(reply));
            return;
        }
    }
    // The handler is looked up on delivery, not on send: one set or cleared in between is the one that counts.
    QMetaObject::invokeMethod(
        this,
        [&table, channel, message = std::move(message), reply = std::move(reply)]() mutable {
            ReplySender sender(std::move(reply));
            auto it = table.find(channel);
            if (it == table.end()) {
                sender.send(nullptr, 0);
                return;
            }
            BinaryMessageHandler handler = it->second.run;
            handler(message.data(), message.size(), sender);
        },
        Qt::QueuedConnection);
}

void MessengerHub::deliverAtOnce(const BinaryMessageHandler &handler, const std::vector<uint8_t> &message,
                                 BinaryReply reply)
{
    // An answer given within the call waits for a later turn: the sender is still in its send.
    auto inCall = std::make_shared<std::atomic<bool>>(true);
    QPointer<MessengerHub> hub(this);
    ReplySender sender([hub, inCall, reply = std::move(reply)](const uint8_t *data, size_t size) {
        if (!reply)
            return;
        if (!*inCall) {
            reply(data, size);
            return;
        }
        if (hub)
            QMetaObject::invokeMethod(
                hub.data(), [reply, bytes = std::vector<uint8_t>(data, data + size)]() { reply(bytes.data(), bytes.size()); },
                Qt::QueuedConnection);
    });
    handler(message.data(), message.size(), sender);
    *inCall = false;
}

void MessengerHub::apiSend(void *context, const char *channel, const uint8_t *data, size_t size,
                           MovaraReplyCallback reply, void *replyUserData)
{
    auto *hub = static_cast<MessengerHub *>(context);
    BinaryReply replyFunction;
    if (reply)
        replyFunction = [reply, replyUserData](const uint8_t *bytes, size_t length) { reply(bytes, length, replyUserData); };
    hub->m_appSide.send(channel, std::vector<uint8_t>(data, data + size), std::move(replyFunction));
}

void MessengerHub::apiSetHandler(void *context, const char *channel, MovaraMessageCallback handler, void *userData)
{
    auto *hub = static_cast<MessengerHub *>(context);
    if (!handler) {
        hub->m_appSide.setMessageHandler(channel, {});
        return;
    }
    hub->m_appSide.setMessageHandler(channel, [handler, userData](const uint8_t *data, size_t size, const ReplySender &reply) {
        // Freed by apiRespond; the App answers every message it is handed.
        handler(data, size, new MovaraResponse{reply}, userData);
    });
}

void MessengerHub::apiRespond(void *, MovaraResponse *response, const uint8_t *data, size_t size)
{
    if (!response)
        return;
    response->reply.send(data, size);
    delete response;
}

} // namespace movara::embedding
