#pragma once

#include "embedding/binary-messenger.h"
#include "embedding/method-channel.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace movara::embedding {

/// Where a stream's producer puts its values, errors and end.
class EventSink {
public:
    EventSink(BinaryMessenger &messenger, std::string channel) : m_messenger(messenger), m_channel(std::move(channel)) {}
    void success(const EncodableValue &event) const;
    void error(const std::string &code, const std::optional<std::string> &message = {},
               const EncodableValue &details = {}) const;
    void endOfStream() const;
    /// Sends an event's success or error envelope encoded elsewhere, such as on the worker that made it.
    void sendEnvelope(std::vector<uint8_t> envelope) const;

private:
    BinaryMessenger &m_messenger;
    std::string m_channel;
};

/// The producer's side of a stream: called when the other side starts and stops listening. Returning an
/// error refuses the request.
struct StreamHandler {
    struct Error {
        std::string code;
        std::optional<std::string> message;
        EncodableValue details;
    };
    std::function<std::optional<Error>(const EncodableValue &arguments, std::unique_ptr<EventSink> sink)> onListen;
    std::function<std::optional<Error>(const EncodableValue &arguments)> onCancel;
};

/// A listener's hold on a stream; dropping or cancelling it stops the stream.
class EventSubscription {
public:
    ~EventSubscription();
    void cancel();

private:
    friend class EventChannel;
    EventSubscription(BinaryMessenger &messenger, std::string channel, std::shared_ptr<bool> live)
        : m_messenger(messenger), m_channel(std::move(channel)), m_live(std::move(live))
    {
    }
    BinaryMessenger &m_messenger;
    std::string m_channel;
    std::shared_ptr<bool> m_live;
    bool m_active = true;
};

/// A stream of values over a messenger: listen on one side, produce on the other.
class EventChannel {
public:
    EventChannel(BinaryMessenger &messenger, std::string name) : m_messenger(messenger), m_name(std::move(name)) {}

    /// Events are decoded in the order they come, a large one on a worker, and reach the listener on the
    /// listening thread (see inOrderDecoding).
    struct Listener {
        std::function<void(const EncodableValue &)> onEvent;
        std::function<void(const PlatformException &)> onError;
        std::function<void()> onDone;
        /// When set, in place of onEvent: the event read straight into JSON, as encodableToJson would make it.
        std::function<void(const nlohmann::ordered_json &)> onJsonEvent;
        /// When set, in place of both: reads the event's envelope into what the listener keeps (on a worker when
        /// it is large) and returns what then runs on the listening thread. What it throws reaches onError.
        std::function<std::function<void()>(const uint8_t *data, size_t size)> readEvent;
    };

    /// Starts the stream. A refused listen request reaches onError.
    std::unique_ptr<EventSubscription> listen(const EncodableValue &arguments, Listener listener) const;

    /// An empty handler clears it.
    void setStreamHandler(std::optional<StreamHandler> handler) const;

private:
    BinaryMessenger &m_messenger;
    std::string m_name;
};

} // namespace movara::embedding
