#pragma once

#include <functional>
#include <map>
#include <string>

namespace movara {

/// The per-account state holders, in the order a reset runs them: the organisation first (it resets the
/// configuration too), the running workout only when nobody is signed in. Holders join the registry at
/// their place as they come into being; a place nobody took is passed over.
enum class ResetStep {
    organization = 1,
    exerciseStatus,
    scheduleStatus,
    workoutThread,
    unifiedTimelines,
    program,
    routine,
    exerciseEntries,
    workout,
    messageThreads,
    posts,
    userEvents,
    users,
    defaultAssistant,
    lectures,
    assessmentForms,
    prescriptions,
    abilities,
    exercises,
    bulkPresetCreation,
    bulkLectureCreation,
};

/// The one place from which every per-account holder is reset when the signed-in account changes.
class StateResetRegistry {
public:
    /// Takes the step's place; a later join of the same step replaces the earlier one.
    void join(ResetStep step, std::function<void()> reset);
    void leave(ResetStep step);
    bool has(ResetStep step) const { return m_steps.count(step) > 0; }

    /// Runs every joined step in order. The first step that throws ends the run: it is logged as "Error
    /// resetting" and the later steps are skipped. Never throws.
    void resetAll() const;

private:
    std::map<ResetStep, std::function<void()>> m_steps;
};

} // namespace movara
