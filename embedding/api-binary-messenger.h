#pragma once

#include "embedding/binary-messenger.h"
#include "embedding/messenger-api.h"

#include <map>
#include <memory>

namespace movara::embedding {

/// The App's messenger: speaks through the C table that the host handed over.
class ApiBinaryMessenger : public BinaryMessenger {
public:
    explicit ApiBinaryMessenger(const MovaraMessengerApi *api);
    ~ApiBinaryMessenger() override;

    void send(const std::string &channel, std::vector<uint8_t> message, BinaryReply reply = {}) override;
    void setMessageHandler(const std::string &channel, BinaryMessageHandler handler) override;

private:
    struct HandlerEntry {
        ApiBinaryMessenger *owner;
        BinaryMessageHandler handler;
    };
    static void onMessage(const uint8_t *data, size_t size, MovaraResponse *response, void *userData);
    static void onReply(const uint8_t *data, size_t size, void *userData);

    const MovaraMessengerApi *m_api;
    std::map<std::string, std::shared_ptr<HandlerEntry>> m_handlers;
};

} // namespace movara::embedding
