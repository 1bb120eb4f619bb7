#include "sdk/wake-lock.client.h"

namespace movara {

QFuture<bool> WakeLockClient::toggle(bool enable)
{
    // Without the service the screen follows the desktop's settings; the workout runs on either way.
    return m_channel.call("toggle", Json{{"enable", enable}})
        .then([](const Json &reply) { return reply.is_boolean() && reply.get<bool>(); })
        .onFailed([] { return false; });
}

} // namespace movara
