#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace movara::embedding {

/// The bytes of a reply, valid only for the length of the call.
using BinaryReply = std::function<void(const uint8_t *data, size_t size)>;

/// Answers one received message. Copies share one answer: the first reply wins, and if every copy is
/// dropped unanswered the sender gets an empty reply, so no sender ever waits for ever.
class ReplySender {
public:
    explicit ReplySender(BinaryReply reply);
    void send(const uint8_t *data, size_t size) const;
    void send(const std::vector<uint8_t> &bytes) const { send(bytes.data(), bytes.size()); }
    bool isAnswered() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

using BinaryMessageHandler = std::function<void(const uint8_t *data, size_t size, const ReplySender &reply)>;

/// Sends messages on named channels and takes the messages that arrive on them.
class BinaryMessenger {
public:
    virtual ~BinaryMessenger() = default;
    virtual void send(const std::string &channel, std::vector<uint8_t> message, BinaryReply reply = {}) = 0;
    /// An empty handler clears the channel's handler.
    virtual void setMessageHandler(const std::string &channel, BinaryMessageHandler handler) = 0;
    /// As setMessageHandler, for a handler that only hands each message to a thread of its own and answers
    /// from there: a messenger may run it within the sender's call, so that the message need not wait for
    /// the receiving thread's next turn. The sender still gets the answer on a later turn.
    virtual void setMessageHandlerAtOnce(const std::string &channel, BinaryMessageHandler handler)
    {
        setMessageHandler(channel, std::move(handler));
    }
};

} // namespace movara::embedding
