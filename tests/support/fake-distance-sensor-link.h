#pragma once

#include "blocs/distance-sensor-link.h"

#include <QFuture>

namespace movara::test_support {

/// A distance sensor link whose connection and latest failure the test sets; connecting only counts,
/// disconnecting disconnects.
class FakeDistanceSensorLink : public DistanceSensorLink {
public:
    State state() const override { return current; }
    QFuture<void> autoConnect() override
    {
        ++connects;
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> disconnectSensor() override
    {
        ++disconnects;
        set(State::disconnected);
        return QtFuture::makeReadyFuture();
    }
    std::optional<std::string> lastError() const override { return error; }
    void set(State state)
    {
        current = state;
        emit stateChanged();
    }

    State current = State::connected;
    int connects = 0;
    int disconnects = 0;
    std::optional<std::string> error;
};

} // namespace movara::test_support
