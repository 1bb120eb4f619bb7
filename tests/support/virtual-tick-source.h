#pragma once

#include "utils/tick-source.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace movara::test_support {

/// Virtual time for one periodic tick: nothing happens until advance() moves it on.
struct VirtualClock {
    int64_t nowMs = 0;
    int64_t nextDueMs = 0;
    int intervalMs = 0;
    bool active = false;
    std::function<void()> onTick;

    /// Moves time on by ms, firing every tick that falls due on the way, each at its own instant.
    void advance(int64_t ms)
    {
        const int64_t target = nowMs + ms;
        while (active && nextDueMs <= target) {
            nowMs = nextDueMs;
            nextDueMs += intervalMs;
            // A tick may restart or replace the source; the running callback must outlive that.
            const auto tick = onTick;
            tick();
        }
        nowMs = target;
    }
};

/// A tick source on a VirtualClock that the test keeps while the object under test owns the source.
class VirtualTickSource : public ITickSource {
public:
    explicit VirtualTickSource(std::shared_ptr<VirtualClock> clock) : m_clock(std::move(clock)) {}

    void start(int intervalMs, std::function<void()> onTick) override
    {
        m_clock->intervalMs = intervalMs;
        m_clock->nextDueMs = m_clock->nowMs + intervalMs;
        m_clock->onTick = std::move(onTick);
        m_clock->active = true;
    }
    void stop() override { m_clock->active = false; }
    bool isActive() const override { return m_clock->active; }

private:
    std::shared_ptr<VirtualClock> m_clock;
};

} // namespace movara::test_support
