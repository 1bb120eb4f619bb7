#pragma once

#include "embedding/binary-messenger.h"
#include "embedding/standard-message-codec.h"
#include "host/services/service-kit/service-args.h"
#include "host/services/service-kit/service-worker.h"

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace movara::host {

template <typename S> using ServiceMethod = void (S::*)(const ServiceArgs &args, const ServiceReply &reply);

/// A service's methods by name: the one place that says what a channel offers.
template <typename S> using MethodTable = std::map<std::string, ServiceMethod<S>, std::less<>>;

/// A method answered on the worker alone: its value from the call's arguments and the worker it runs on. A
/// plain function, so that it never reaches the service object, which belongs to the interface thread.
template <typename W> using WorkerMethod = backend::Json (*)(const ServiceArgs &args, W &worker);
/// The same for a value that is large and would be built as JSON only to be written: the method writes its
/// value straight into the answer's bytes.
template <typename W> using WorkerWritingMethod = void (*)(const ServiceArgs &args, W &worker, embedding::ByteWriter &value);
template <typename W>
using WorkerMethodTable = std::map<std::string, std::variant<WorkerMethod<W>, WorkerWritingMethod<W>>, std::less<>>;

/// The encoded answer of one call made on the worker from its arguments. A value built as JSON is left in
/// `answer`, for the caller to free once the reply is on its way.
using WorkerAnswer = std::function<std::vector<uint8_t>(const ServiceArgs &args, backend::Json &answer)>;
/// The worker answer of a method by name; empty for a method that runs on the interface thread.
using WorkerAnswers = std::function<WorkerAnswer(std::string_view method)>;

/// A call as it reaches the interface thread: its method and its arguments read, or why they could not be.
struct ReceivedCall {
    std::string method;
    std::optional<ServiceArgs> args;
    std::exception_ptr refusal;
};

/// Answers the call with the shared code and the message of the failure.
void replyWithFailure(const ServiceReply &reply, std::exception_ptr error);

/// Takes the calls of a channel: each message is handed to the worker within the sender's call (where the
/// messenger allows it), decoded and its arguments read there, so a large request never holds the interface
/// thread, and the call then runs on the interface thread in the order the messages came, while the service
/// lives. A message that is no method call is answered "invalid-argument" there and then. Every answer
/// reaches the sender on a later turn.
///
/// A method with a worker answer runs wholly on the worker, read and answered in one task, and is answered
/// from there. The task is queued at once when no earlier call of this worker is still on its way to the
/// interface thread; otherwise it waits on that thread until they have taken their step, so that the work
/// of the calls is queued in the order the calls came (a read sent right after a sign-in or a write runs
/// after them).
void receiveCalls(embedding::BinaryMessenger &messenger, const std::string &channel, std::weak_ptr<const void> service,
                  ServiceWorker &worker, std::function<void(const ReceivedCall &call, const ServiceReply &reply)> run,
                  WorkerAnswers workerAnswers = {});

/// Runs one call on the interface thread: refused arguments, and anything the method throws (a missing
/// argument, a failed check), become its error answer, so nothing reaches the event loop.
void runServiceCall(const ReceivedCall &call, const ServiceReply &reply,
                    const std::function<void(const ServiceArgs &)> &method);

namespace detail {
/// Runs the calls of the table's methods on the interface thread while the service lives.
template <typename S>
std::function<void(const ReceivedCall &call, const ServiceReply &reply)> methodRunner(std::weak_ptr<S> weak,
                                                                                      const MethodTable<S> &table)
{
    return [weak = std::move(weak), &table](const ReceivedCall &call, const ServiceReply &reply) {
        const auto self = weak.lock();
        if (!self)
            return;
        const auto method = table.find(call.method);
        if (method == table.end()) {
            reply.notImplemented();
            return;
        }
        runServiceCall(call, reply, [&self, member = method->second, &reply](const ServiceArgs &args) {
            ((*self).*member)(args, reply);
        });
    };
}
} // namespace detail

/// Sends the calls of a channel to the service's methods while the service lives; an unknown method is not
/// implemented. The channel holds the service weakly, so a service dropped by its registrar answers nothing
/// more; the worker must live as long as the service, and the table as long as the channel (a static of the
/// service's class).
template <typename S>
void installMethodTable(embedding::BinaryMessenger &messenger, const std::string &channel,
                        const std::shared_ptr<S> &service, ServiceWorker &worker, const MethodTable<S> &table)
{
    receiveCalls(messenger, channel, service, worker, detail::methodRunner(std::weak_ptr<S>(service), table));
}

/// As above, with methods that the worker answers alone (see receiveCalls); a name belongs to one table.
template <typename S, typename W>
void installMethodTable(embedding::BinaryMessenger &messenger, const std::string &channel,
                        const std::shared_ptr<S> &service, W &worker, const MethodTable<S> &table,
                        const WorkerMethodTable<W> &workerTable)
{
    receiveCalls(messenger, channel, service, worker, detail::methodRunner(std::weak_ptr<S>(service), table),
                 [&worker, &workerTable](std::string_view method) -> WorkerAnswer {
                     const auto found = workerTable.find(method);
                     if (found == workerTable.end())
                         return {};
                     return [&worker, method = found->second](const ServiceArgs &args, backend::Json &answer) {
                         if (const auto *built = std::get_if<WorkerMethod<W>>(&method))
                             return encodeOutcome([&] { return (*built)(args, worker); }, answer);
                         return encodeWrittenOutcome(
                             [&](embedding::ByteWriter &value) { std::get<WorkerWritingMethod<W>>(method)(args, worker, value); });
                     };
                 });
}

} // namespace movara::host
