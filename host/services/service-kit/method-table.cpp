#include "host/services/service-kit/method-table.h"

#include "backend/backend-error.h"
#include "embedding/json-message-codec.h"
#include "embedding/method-call-name.h"
#include "embedding/standard-message-codec.h"
#include "embedding/standard-method-codec.h"

namespace movara::host {

void replyWithFailure(const ServiceReply &reply, std::exception_ptr error)
{
    const backend::BackendError failure = backend::errorFrom(std::move(error));
    reply.error(failure.code(), failure.what());
}

namespace {

/// Decodes a call and reads its arguments; arguments that cannot be read are the call's refusal. A message that
/// is no method call throws "invalid-argument"; whatever else decoding throws (out of memory for a value the
/// message announces, say) passes on, for the caller to answer with: never the end of the worker.
ReceivedCall readCall(const std::vector<uint8_t> &bytes)
{
    ReceivedCall call;
    // Read straight into the JSON the arguments are used as, without message values in between.
    embedding::jsonCodec::JsonMethodCall decoded;
    try {
        decoded = embedding::jsonCodec::decodeMethodCall(bytes.data(), bytes.size());
    } catch (const embedding::MessageCodecError &e) {
        throw backend::BackendError(backend::errorCodes::invalidArgument, e.what());
    }
    call.method = std::move(decoded.method);
    try {
        call.args.emplace(std::move(decoded.arguments));
    } catch (...) {
        call.refusal = std::current_exception();
    }
    return call;
}

/// Worker thread: answers a call with its worker answer, on the interface thread while the service lives.
/// The work runs even when the service went meanwhile, as the work of a method run on the interface thread
/// does once queued: it needs only the worker, and what the call writes is not lost.
void answerOnWorker(ServiceWorker &worker, const std::weak_ptr<const void> &service, ServiceReply reply,
                    const std::function<std::vector<uint8_t>(backend::Json &answered)> &answer)
{
    backend::Json answered;
    auto envelope = std::make_shared<const std::vector<uint8_t>>(answer(answered));
    worker.postToMain([service, reply = std::move(reply), envelope]() {
        if (service.lock())
            reply.sendEnvelope(*envelope);
    });
    // The answer is freed only now, while the interface thread already takes up the reply.
}

} // namespace

void receiveCalls(embedding::BinaryMessenger &messenger, const std::string &channel, std::weak_ptr<const void> service,
                  ServiceWorker &worker, std::function<void(const ReceivedCall &call, const ServiceReply &reply)> run,
                  WorkerAnswers workerAnswers)
{
    // The handler only hands the message to the worker, so it may run within the sender's call: the message
    // then skips a turn of the interface thread on its way there, and the answer still comes on a later turn.
    messenger.setMessageHandlerAtOnce(channel, [service = std::move(service), &worker, run = std::move(run),
                                          workerAnswers = std::move(workerAnswers)](
                                             const uint8_t *data, size_t size, const embedding::ReplySender &sender) {
        // While the service lives, so does its worker.
        if (!service.lock())
            return;
        ServiceReply reply(sender);
        std::vector<uint8_t> bytes(data, data + size);
        WorkerAnswer workerAnswer;
        if (workerAnswers)
            if (const auto method = embedding::StandardMethodCodec::methodNameOf(data, size))
                workerAnswer = workerAnswers(*method);
        if (workerAnswer) {
            // Read and answered in one turn of the worker, queued behind the work of every call sent before it.
            worker.postInCallOrder([bytes = std::move(bytes), service, &worker, workerAnswer, reply = std::move(reply)]() mutable {
                answerOnWorker(worker, service, std::move(reply), [&](backend::Json &answered) {
                    std::exception_ptr refusal;
                    try {
                        const ReceivedCall call = readCall(bytes);
                        if (!call.refusal)
                            return workerAnswer(*call.args, answered);
                        refusal = call.refusal;
                    } catch (...) {
                        refusal = std::current_exception();
                    }
                    return encodeOutcome([&]() -> backend::Json { std::rethrow_exception(refusal); });
                });
            });
            return;
        }
        worker.callBoundForMain();
        worker.postToWorker([bytes = std::move(bytes), service, &worker, run, reply]() {
            auto call = std::make_shared<ReceivedCall>();
            std::optional<backend::BackendError> unreadable;
            try {
                *call = readCall(bytes);
            } catch (...) {
                unreadable.emplace(backend::errorFrom(std::current_exception()));
            }
            worker.postToMain([service, &worker, run, reply, call = std::move(call), unreadable]() mutable {
                // Counted out once whatever work the call queues is queued.
                struct Reached {
                    ServiceWorker &worker;
                    ~Reached() { worker.callReachedMain(); }
                } reached{worker};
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
