#include "embedding/binary-messenger.h"

namespace movara::embedding {

struct ReplySender::State {
    BinaryReply reply;
    bool answered = false;
    ~State()
    {
        if (!answered && reply)
            reply(nullptr, 0);
    }
};

ReplySender::ReplySender(BinaryReply reply) : m_state(std::make_shared<State>())
{
    m_state->reply = std::move(reply);
}

void ReplySender::send(const uint8_t *data, size_t size) const
{
    if (m_state->answered)
        return;
    m_state->answered = true;
    if (m_state->reply)
        m_state->reply(data, size);
}

bool ReplySender::isAnswered() const
{
    return m_state->answered;
}

} // namespace movara::embedding
