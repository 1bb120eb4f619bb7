#pragma once

#include "embedding/binary-messenger.h"
#include "embedding/standard-method-codec.h"

#include <QFuture>
#include <QPromise>

#include <memory>
#include <string>
#include <vector>

namespace movara::embedding {

/// Sends an encoded method call and settles the future with the decoded reply: the value of a success, or
/// the failure the reply carried (no handler on the other side, an error envelope, malformed bytes).
template <typename T, typename Decode>
QFuture<T> sendMethodCall(BinaryMessenger &messenger, const std::string &channel, const std::string &method,
                          std::vector<uint8_t> message, Decode decode)
{
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    QFuture<T> future = promise->future();
    messenger.send(channel, std::move(message), [promise, channel, method, decode](const uint8_t *data, size_t size) {
        try {
            if (size == 0)
                throw MissingPluginException("No implementation found for method " + method + " on channel " + channel);
            promise->addResult(decode(data, size));
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    return future;
}

} // namespace movara::embedding
