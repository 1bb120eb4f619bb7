#include "host/services/service-kit/method-table.h"

#include "backend/backend-error.h"
#include "embedding/standard-message-codec.h"
#include "embedding/standard-method-codec.h"

namespace movara::host {

void replyWithFailure(const ServiceReply &reply, std::exception_ptr error)
{
    const backend::BackendError failure = backend::errorFrom(std::move(error));
    reply.error(failure.code(), failure.what());
}

void receiveCalls(embedding::BinaryMessenger &messenger, const std::string &channel, std::weak_ptr<const void> service,
                  ServiceWorker &worker, std::function<void(const ReceivedCall &call, const ServiceReply &reply)> run)
{
    messenger.setMessageHandler(channel, [service = std::move(service), &worker, run = std::move(run)](
                                             const uint8_t *data, size_t size, const embedding::ReplySender &sender) {
        // While the service lives, so does its worker.
        if (!service.lock())
            return;
        const ServiceReply reply(sender);
        worker.postToWorker([bytes = std::vector<uint8_t>(data, data + size), service, &worker, run, reply]() {
            auto call = std::make_shared<ReceivedCall>();
            std::optional<backend::BackendError> unreadable;
            try {
                embedding::MethodCall decoded = embedding::StandardMethodCodec::decodeMethodCall(bytes.data(), bytes.size());
                call->method = std::move(decoded.method);
                try {
                    call->args.emplace(decoded.arguments);
                } catch (...) {
                    call->refusal = std::current_exception();
                }
            } catch (const embedding::MessageCodecError &e) {
                unreadable.emplace(backend::errorCodes::invalidArgument, e.what());
            } catch (...) {
                // Out of memory for a value the message announces, say: still an answer, never the end of
                // the worker.
                unreadable.emplace(backend::errorFrom(std::current_exception()));
            }
            worker.postToMain([service, &worker, run, reply, call = std::move(call), unreadable]() mutable {
                if (!service.lock())
                    return;
                if (unreadable)
                    reply.error(unreadable->code(), unreadable->what());
                else
                    run(*call, reply);
                // A large request is freed where it was read, not on the interface thread.
                worker.postToWorker([call = std::move(call)]() {});
            });
        });
    });
}

void runServiceCall(const ReceivedCall &call, const ServiceReply &reply,
                    const std::function<void(const ServiceArgs &)> &method)
{
    if (call.refusal) {
        replyWithFailure(reply, call.refusal);
        return;
    }
    try {
        method(*call.args);
    } catch (...) {
        replyWithFailure(reply, std::current_exception());
    }
}

} // namespace movara::host
