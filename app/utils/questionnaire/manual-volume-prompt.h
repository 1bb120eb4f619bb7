#pragma once

#include "models/json.h"

#include <QFuture>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class SequentialSchedule;

namespace questionnaire {

/// The question whether volumes set by hand stay, in the current language; the description is markdown.
struct ManualVolumePrompt {
    std::string title;
    std::string description;
    std::string keep;
    std::string overwrite;
};

/// Whether the answers that decide how much training fits into a week differ: the workout minutes, the
/// workouts per week, whether a duration is given at all, and the time efficiency.
bool weeklyVolumeAnswersChanged(const Json &edited, const Json &old);
/// One line per ability whose volume was set by hand, over the phases (or the template phases while there are
/// none), in order.
std::vector<std::string> manualVolumeChanges(const SequentialSchedule &schedule);
/// The prompt for the edited answers; none when nothing relevant changed or no volume was set by hand.
std::optional<ManualVolumePrompt> manualVolumePrompt(const Json &edited, const SequentialSchedule &schedule);
/// Returns every ability of the working phases to automatic volume, not only the listed ones.
void overwriteManualVolume(SequentialSchedule &schedule);

/// Shows the prompt and answers true for overwrite, false for keep, none when dismissed.
using AskOverwriteManualVolume = std::function<QFuture<std::optional<bool>>(const ManualVolumePrompt &)>;
/// Asks, when the edited answers may no longer fit the volumes set by hand, whether to keep them, and
/// overwrites them in the schedule in memory only when the user says so; saving is the caller's. Nothing
/// happens without a schedule. The schedule is held while the question is open.
QFuture<void> userPromptOverwriteManualVolume(const Json &questionnaire, std::shared_ptr<SequentialSchedule> schedule,
                                              const AskOverwriteManualVolume &ask);

} // namespace questionnaire
} // namespace movara
