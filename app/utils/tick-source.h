#pragma once

#include <functional>

namespace movara {

/// A periodic tick, the one way timers in the App see time pass, so that tests can drive it virtually.
class ITickSource {
public:
    virtual ~ITickSource() = default;
    /// Starts (or restarts from now) a tick every intervalMs; the first comes one interval later.
    virtual void start(int intervalMs, std::function<void()> onTick) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

} // namespace movara
