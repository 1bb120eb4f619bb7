#pragma once

#include "embedding/binary-messenger.h"
#include "embedding/standard-method-codec.h"

#include <QFuture>

#include <functional>
#include <string>

namespace movara::embedding {

/// The answer to one method call: a value, an error, or "not implemented" (an empty reply).
class MethodResult {
public:
    explicit MethodResult(ReplySender reply) : m_reply(std::move(reply)) {}
    void success(const EncodableValue &value = {}) const;
    void error(const std::string &code, const std::optional<std::string> &message = {},
               const EncodableValue &details = {}) const;
    void notImplemented() const;
    /// Sends a success or error envelope encoded elsewhere, such as on the worker that made the value.
    void sendEnvelope(const std::vector<uint8_t> &envelope) const;

private:
    ReplySender m_reply;
};

using MethodCallHandler = std::function<void(const MethodCall &call, const MethodResult &result)>;

/// Named method calls over a messenger: invoke on one side, handle on the other.
class MethodChannel {
public:
    MethodChannel(BinaryMessenger &messenger, std::string name) : m_messenger(messenger), m_name(std::move(name)) {}

    /// Settles with the handler's value; fails with PlatformException, MissingPluginException or
    /// MessageCodecError.
    QFuture<EncodableValue> invokeMethod(const std::string &method, const EncodableValue &arguments = {}) const;

    /// An empty handler clears it. A handler that throws answers with an error ("internal"; a message that is
    /// no method call, "invalid-argument") instead of leaving the caller waiting.
    void setMethodCallHandler(MethodCallHandler handler) const;

    const std::string &name() const { return m_name; }

private:
    BinaryMessenger &m_messenger;
    std::string m_name;
};

} // namespace movara::embedding
