#include "embedding/api-binary-messenger.h"

namespace movara::embedding {

ApiBinaryMessenger::ApiBinaryMessenger(const MovaraMessengerApi *api) : m_api(api) {}

ApiBinaryMessenger::~ApiBinaryMessenger()
{
    for (const auto &[channel, entry] : m_handlers)
        m_api->setHandler(m_api->context, channel.c_str(), nullptr, nullptr);
}

void ApiBinaryMessenger::send(const std::string &channel, std::vector<uint8_t> message, BinaryReply reply)
{
    // Owned by the call until the host answers; the host answers every message, at worst with an empty reply.
    auto *pending = reply ? new BinaryReply(std::move(reply)) : nullptr;
    m_api->send(m_api->context, channel.c_str(), message.data(), message.size(), pending ? &onReply : nullptr, pending);
}

void ApiBinaryMessenger::setMessageHandler(const std::string &channel, BinaryMessageHandler handler)
{
    if (!handler) {
        m_api->setHandler(m_api->context, channel.c_str(), nullptr, nullptr);
        m_handlers.erase(channel);
        return;
    }
    auto entry = std::make_shared<HandlerEntry>(HandlerEntry{this, std::move(handler)});
    m_api->setHandler(m_api->context, channel.c_str(), &onMessage, entry.get());
    m_handlers[channel] = std::move(entry);
}

void ApiBinaryMessenger::onMessage(const uint8_t *data, size_t size, MovaraResponse *response, void *userData)
{
    auto *entry = static_cast<HandlerEntry *>(userData);
    const MovaraMessengerApi *api = entry->owner->m_api;
    ReplySender reply([api, response](const uint8_t *bytes, size_t length) {
        api->respond(api->context, response, bytes, length);
    });
    // A copy keeps the handler alive should it replace or clear itself while it runs.
    BinaryMessageHandler handler = entry->handler;
    handler(data, size, reply);
}

void ApiBinaryMessenger::onReply(const uint8_t *data, size_t size, void *userData)
{
    std::unique_ptr<BinaryReply> reply(static_cast<BinaryReply *>(userData));
    (*reply)(data, size);
}

} // namespace movara::embedding
