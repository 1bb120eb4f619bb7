#include "host/services/service-kit/method-table.h"

#include "backend/backend-error.h"

namespace movara::host {

void replyWithFailure(const ServiceReply &reply, std::exception_ptr error)
{
    const backend::BackendError failure = backend::errorFrom(std::move(error));
    reply.error(failure.code(), failure.what());
}

void runServiceCall(const embedding::MethodCall &call, const ServiceReply &reply,
                    const std::function<void(const ServiceArgs &)> &method)
{
    try {
        const ServiceArgs args(call.arguments);
        method(args);
    } catch (...) {
        replyWithFailure(reply, std::current_exception());
    }
}

} // namespace movara::host
