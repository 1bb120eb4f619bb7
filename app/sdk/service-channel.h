#pragma once

#include "embedding/binary-messenger.h"
#include "models/json.h"

#include <QFuture>

#include <string>

namespace movara {

/// A service's method channel whose arguments and answers are JSON. Failures are
/// embedding::PlatformException with the service's code.
class ServiceChannel {
public:
    ServiceChannel(embedding::BinaryMessenger &messenger, std::string name) : m_messenger(messenger), m_name(std::move(name)) {}

    QFuture<Json> call(const std::string &method, const Json &arguments = Json()) const;
    /// The same call with the answer dropped.
    QFuture<void> send(const std::string &method, const Json &arguments = Json()) const;

    embedding::BinaryMessenger &messenger() const { return m_messenger; }
    const std::string &name() const { return m_name; }

private:
    embedding::BinaryMessenger &m_messenger;
    std::string m_name;
};

} // namespace movara
