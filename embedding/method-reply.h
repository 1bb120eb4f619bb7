#pragma once

#include "embedding/binary-messenger.h"
#include "embedding/in-order-decoding.h"
#include "embedding/standard-method-codec.h"

#include <QFuture>
#include <QPromise>

#include <memory>
#include <string>
#include <vector>

namespace movara::embedding {

/// The handover that settles the promise with what read() gives, or with what it throws.
template <typename T, typename Read>
inOrderDecoding::Handover settling(std::shared_ptr<QPromise<T>> promise, Read &&read)
{
    try {
        auto value = std::make_shared<T>(read());
        return [promise, value] {
            promise->addResult(std::move(*value));
            promise->finish();
        };
    } catch (...) {
        return [promise, error = std::current_exception()] {
            promise->setException(error);
            promise->finish();
        };
    }
}

/// Sends an encoded method call and settles the future with the decoded reply: the value of a success, or
/// the failure the reply carried (no handler on the other side, an error envelope, malformed bytes). A large
/// reply is decoded on a worker; every reply settles on the thread it arrived on, in the order replies came.
template <typename T, typename Decode>
QFuture<T> sendMethodCall(BinaryMessenger &messenger, const std::string &channel, const std::string &method,
                          std::vector<uint8_t> message, Decode decode)
{
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    QFuture<T> future = promise->future();
    messenger.send(channel, std::move(message), [promise, channel, method, decode](const uint8_t *data, size_t size) {
        inOrderDecoding::decode(data, size, [promise, channel, method, decode](const uint8_t *bytes,
                                                                               size_t length) -> inOrderDecoding::Handover {
            return settling(promise, [&] {
                if (length == 0)
                    throw MissingPluginException("No implementation found for method " + method + " on channel " + channel);
                return decode(bytes, length);
            });
        });
    });
    return future;
}

} // namespace movara::embedding
