#include "sdk/wake-lock.client.h"

namespace movara {

QFuture<bool> WakeLockClient::toggle(bool enable)
{
    // Without the service the screen follows the desktop's settings; the workout runs on either way.
    return m_channel.call("toggle", Json{{"enable", enable}})
        .then([](const Json &reply) { return reply.is_boolean() && reply.get<bool>(); })
        // A call dropped unanswered is cancelled without a failure, which 6.4's onFailed cannot take (it
        // reads the missing result): it is answered here first.
        .onCanceled([] { return false; })
        .onFailed([] { return false; });
}

} // namespace movara
