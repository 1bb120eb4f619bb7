#pragma once

#include "utils/tick-source.h"

#include "support/virtual-single-shots.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace movara::test_support {

/// A periodic tick on the same virtual time as the single shots, so that ticks, waits and a clock read
/// from VirtualSingleShots::nowMs() all move together.
class VirtualShotTicker final : public ITickSource {
public:
    explicit VirtualShotTicker(VirtualSingleShots &shots) : m_shots(shots) {}
    ~VirtualShotTicker() override { stop(); }

    void start(int intervalMs, std::function<void()> onTick) override
    {
        stop();
        m_state->active = true;
        m_state->intervalMs = intervalMs;
        m_state->onTick = std::move(onTick);
        scheduleNext(m_shots, m_state, m_state->generation);
    }
    void stop() override
    {
        m_state->active = false;
        ++m_state->generation;
    }
    bool isActive() const override { return m_state->active; }

private:
    struct State {
        bool active = false;
        uint64_t generation = 0;
        int intervalMs = 0;
        std::function<void()> onTick;
    };

    static void scheduleNext(VirtualSingleShots &shots, const std::shared_ptr<State> &state, uint64_t generation)
    {
        shots.schedule(std::chrono::milliseconds(state->intervalMs), [&shots, state, generation] {
            if (!state->active || state->generation != generation)
                return;
            // The tick may stop or restart the ticker; the running callback must outlive that, and a stopped
            // ticker leaves nothing scheduled.
            const auto tick = state->onTick;
            tick();
            if (state->active && state->generation == generation)
                scheduleNext(shots, state, generation);
        });
    }

    VirtualSingleShots &m_shots;
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace movara::test_support
