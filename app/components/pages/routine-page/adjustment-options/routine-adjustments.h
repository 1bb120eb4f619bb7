#pragma once

#include "models/content/routine-workout/routine.model.h"
#include "models/json.h"
#include "models/schedule/schedule-entry.model.h"
#include "models/schedule/schedule.model.h"

#include <cstdint>
#include <optional>
#include <string>

namespace movara {

/// The answers one day's adjustment starts from: a copy of the program's answers with every entry of the
/// day's own adjusted answers put over it by key (whole entries, nested maps are not merged). An empty map
/// without a program or answers.
Json workingQuestionnaire(const Schedule *program, const std::optional<ScheduleEntry> &day);

/// The duration chip's minutes: the fixed duration the answers choose, else the routine's calculated
/// duration in whole minutes, 0 without either.
int64_t adjustedDurationMinutes(const Json &questionnaire, const Routine *routine);

/// The name of the saved equipment preset the answers select; none when it names no saved preset.
std::optional<std::string> selectedEquipmentPresetName(const Json &questionnaire);

/// The duration choice that stands first in the dialog: 0 for the recommended duration, else the fixed
/// duration's step plus one (a missing step reads as 0).
int durationChoiceIndex(const Json &questionnaire);

/// Records the dialog's choice in the "schedule" answers: 0 the recommended duration (the old step stays),
/// 1 to 7 a fixed duration of that step minus one. Answers without a "schedule" map record nothing.
void chooseDuration(Json &questionnaire, int index);

/// The minutes of the fixed duration choices 1 to 7 (30 to 120).
int64_t durationChoiceMinutes(int index);

/// The day was adjusted and has no workout yet: its adjustments can be reset.
bool canResetAdjustments(const std::optional<ScheduleEntry> &day);

} // namespace movara
