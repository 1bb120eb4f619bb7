#include "sdk/service-channel.h"

#include "embedding/json-method-call.h"

namespace movara {

QFuture<Json> ServiceChannel::call(const std::string &method, const Json &arguments) const
{
    // Read straight into JSON where the reply is decoded, which for a large one is a worker.
    return embedding::invokeJsonMethod(m_messenger, m_name, method, arguments);
}

QFuture<void> ServiceChannel::send(const std::string &method, const Json &arguments) const
{
    return call(method, arguments).then([](const Json &) {});
}

} // namespace movara
