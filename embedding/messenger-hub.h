#pragma once

#include "embedding/binary-messenger.h"
#include "embedding/messenger-api.h"

#include <QObject>

#include <map>
#include <string>

namespace movara::embedding {

/// Carries messages between the host's services and the App. Each side has its own handler table;
/// every message is copied and delivered on a later turn of the event loop, so a sender never re-enters
/// itself, and a message to a channel without a handler gets an empty reply. A handler installed to run at
/// once takes its message within the sender's call instead; its answer still reaches the sender on a
/// later turn.
class MessengerHub : public QObject {
public:
    explicit MessengerHub(QObject *parent = nullptr);
    ~MessengerHub() override;

    /// The host's end: send() reaches App handlers, setMessageHandler() installs host handlers.
    BinaryMessenger &hostMessenger() { return m_hostSide; }
    /// The App's end as the C table handed to libApp.
    const MovaraMessengerApi *appApi() const { return &m_api; }

private:
    struct Handler {
        BinaryMessageHandler run;
        bool atOnce = false;
    };
    using HandlerTable = std::map<std::string, Handler>;

    class Side : public BinaryMessenger {
    public:
        Side(MessengerHub &hub, HandlerTable &own, HandlerTable &peer) : m_hub(hub), m_own(own), m_peer(peer) {}
        void send(const std::string &channel, std::vector<uint8_t> message, BinaryReply reply) override;
        void setMessageHandler(const std::string &channel, BinaryMessageHandler handler) override;
        void setMessageHandlerAtOnce(const std::string &channel, BinaryMessageHandler handler) override;

    private:
        MessengerHub &m_hub;
        HandlerTable &m_own;
        HandlerTable &m_peer;
    };

    void deliver(HandlerTable &table, const std::string &channel, std::vector<uint8_t> message, BinaryReply reply);
    /// Runs the handler now; its answer is handed to the sender on a later turn.
    void deliverAtOnce(const BinaryMessageHandler &handler, const std::vector<uint8_t> &message, BinaryReply reply);

    static void apiSend(void *context, const char *channel, const uint8_t *data, size_t size,
                        MovaraReplyCallback reply, void *replyUserData);
    static void apiSetHandler(void *context, const char *channel, MovaraMessageCallback handler, void *userData);
    static void apiRespond(void *context, MovaraResponse *response, const uint8_t *data, size_t size);

    HandlerTable m_hostHandlers;
    HandlerTable m_appHandlers;
    Side m_hostSide;
    Side m_appSide;
    MovaraMessengerApi m_api;
};

} // namespace movara::embedding
