#pragma once

#include <QFuture>
#include <QObject>

#include <optional>
#include <string>

namespace movara {

/// The connection of the distance sensor as the exercise views see it: its state, and connecting or
/// disconnecting it.
class DistanceSensorLink : public QObject {
    Q_OBJECT
public:
    enum class State { disconnected, connecting, connected };

    using QObject::QObject;
    virtual State state() const = 0;
    /// Looks for the user's sensor and connects to it; settles when that ended, either way.
    virtual QFuture<void> autoConnect() = 0;
    virtual QFuture<void> disconnectSensor() = 0;
    /// The text of the latest failure, none after a success.
    virtual std::optional<std::string> lastError() const = 0;

signals:
    void stateChanged();
};

/// A desktop without a distance sensor: never connected, and a connection attempt ends at once.
class NoDistanceSensorLink : public DistanceSensorLink {
    Q_OBJECT
public:
    using DistanceSensorLink::DistanceSensorLink;
    State state() const override { return State::disconnected; }
    QFuture<void> autoConnect() override { return QtFuture::makeReadyFuture(); }
    QFuture<void> disconnectSensor() override { return QtFuture::makeReadyFuture(); }
    std::optional<std::string> lastError() const override { return std::nullopt; }
};

} // namespace movara
