#include "blocs/state-reset.registry.h"

#include "utils/logging.h"

namespace movara {

void StateResetRegistry::join(ResetStep step, std::function<void()> reset)
{
    m_steps[step] = std::move(reset);
}

void StateResetRegistry::leave(ResetStep step)
{
    m_steps.erase(step);
}

void StateResetRegistry::resetAll() const
{
    log().info("RESET ALL STATES");
    try {
        for (const auto &[step, reset] : m_steps)
            reset();
    } catch (const std::exception &error) {
        log().severe(std::string("Error resetting\n") + error.what());
    }
}

} // namespace movara
