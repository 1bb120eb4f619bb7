#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>

namespace movara::test_support {

/// Virtual time for one-shot timers: a scheduled callback runs only when advance() moves time past it.
class VirtualSingleShots {
public:
    /// Schedules the callback delay after now; callbacks due at one instant run in the order scheduled.
    void schedule(std::chrono::milliseconds delay, std::function<void()> callback)
    {
        m_due.emplace(m_nowMs + delay.count(), std::move(callback));
    }

    /// A single shot to inject where code takes one.
    auto singleShot()
    {
        return [this](std::chrono::milliseconds delay, std::function<void()> callback) {
            schedule(delay, std::move(callback));
        };
    }

    /// Moves time on by ms, running every callback that falls due on the way, each at its own instant.
    void advance(std::chrono::milliseconds by)
    {
        const int64_t target = m_nowMs + by.count();
        while (!m_due.empty() && m_due.begin()->first <= target) {
            auto next = m_due.extract(m_due.begin());
            m_nowMs = next.key();
            next.mapped()();
        }
        m_nowMs = target;
    }

    int64_t nowMs() const { return m_nowMs; }
    std::size_t pending() const { return m_due.size(); }

private:
    int64_t m_nowMs = 0;
    std::multimap<int64_t, std::function<void()>> m_due;
};

} // namespace movara::test_support
