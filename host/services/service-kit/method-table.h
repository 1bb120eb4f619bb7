#pragma once

#include "embedding/binary-messenger.h"
#include "embedding/method-channel.h"
#include "host/services/service-kit/service-args.h"

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace movara::host {

/// How a service answers one call; copies share the one answer, and the first answer wins.
using ServiceReply = embedding::MethodResult;

template <typename S> using ServiceMethod = void (S::*)(const ServiceArgs &args, const ServiceReply &reply);

/// A service's methods by name: the one place that says what a channel offers.
template <typename S> using MethodTable = std::map<std::string, ServiceMethod<S>, std::less<>>;

/// Answers the call with the shared code and the message of the failure.
void replyWithFailure(const ServiceReply &reply, std::exception_ptr error);

/// Runs one call on the interface thread: an unknown method is not implemented, and anything the call
/// throws (a refused argument, a failed read) becomes its error answer, so nothing reaches the event loop.
void runServiceCall(const embedding::MethodCall &call, const ServiceReply &reply,
                    const std::function<void(const ServiceArgs &)> &method);

/// Sends the calls of a channel to the service's methods while the service lives. The channel holds the
/// service weakly, so a service dropped by its registrar answers nothing more; the table must outlive the
/// channel (a static of the service's class).
template <typename S>
void installMethodTable(embedding::BinaryMessenger &messenger, const std::string &channel,
                        const std::shared_ptr<S> &service, const MethodTable<S> &table)
{
    std::weak_ptr<S> weak = service;
    embedding::MethodChannel(messenger, channel)
        .setMethodCallHandler([weak, &table](const embedding::MethodCall &call, const ServiceReply &reply) {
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
