#pragma once

#include "embedding/binary-messenger.h"
#include "host/services/service-kit/service-args.h"
#include "host/services/service-kit/service-worker.h"

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace movara::host {

template <typename S> using ServiceMethod = void (S::*)(const ServiceArgs &args, const ServiceReply &reply);

/// A service's methods by name: the one place that says what a channel offers.
template <typename S> using MethodTable = std::map<std::string, ServiceMethod<S>, std::less<>>;

/// A call as it reaches the interface thread: its method and its arguments read, or why they could not be.
struct ReceivedCall {
    std::string method;
    std::optional<ServiceArgs> args;
    std::exception_ptr refusal;
};

/// Answers the call with the shared code and the message of the failure.
void replyWithFailure(const ServiceReply &reply, std::exception_ptr error);

/// Takes the calls of a channel: each message is decoded and its arguments read on the worker, so a large
/// request never holds the interface thread, and the call then runs on the interface thread in the order
/// the messages came, while the service lives. A message that is no method call is answered
/// "invalid-argument" there and then.
void receiveCalls(embedding::BinaryMessenger &messenger, const std::string &channel, std::weak_ptr<const void> service,
                  ServiceWorker &worker, std::function<void(const ReceivedCall &call, const ServiceReply &reply)> run);

/// Runs one call on the interface thread: refused arguments, and anything the method throws (a missing
/// argument, a failed check), become its error answer, so nothing reaches the event loop.
void runServiceCall(const ReceivedCall &call, const ServiceReply &reply,
                    const std::function<void(const ServiceArgs &)> &method);

/// Sends the calls of a channel to the service's methods while the service lives; an unknown method is not
/// implemented. The channel holds the service weakly, so a service dropped by its registrar answers nothing
/// more; the worker must live as long as the service, and the table as long as the channel (a static of the
/// service's class).
template <typename S>
void installMethodTable(embedding::BinaryMessenger &messenger, const std::string &channel,
                        const std::shared_ptr<S> &service, ServiceWorker &worker, const MethodTable<S> &table)
{
    std::weak_ptr<S> weak = service;
    receiveCalls(messenger, channel, service, worker, [weak, &table](const ReceivedCall &call, const ServiceReply &reply) {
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
    });
}

} // namespace movara::host
