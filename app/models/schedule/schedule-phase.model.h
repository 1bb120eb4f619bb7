#pragma once

#include "models/content/program/schedule-exercise.model.h"
#include "models/content/routine-workout/exercises/exercise-transformation/exercise-transform-condition.model.h"
#include "models/info-item.model.h"
#include "models/json.h"
#include "models/schedule/ability-config-group.model.h"
#include "models/schedule/recurring-schedule-phase-requirement.model.h"
#include "models/schedule/schedule-entry.model.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// One phase of a schedule: its days in order, its ability configuration and what the program generator
/// gives it to carry. Unknown keys are carried through.
class SchedulePhase {
public:
    std::optional<std::string> id;
    std::optional<std::string> title;
    std::optional<std::string> subtitle;
    std::optional<int64_t> page;
    /// The days; a day's position is its day number within the phase. Required in the stored form.
    std::vector<ScheduleEntry> schedule;
    std::optional<std::vector<InfoItem>> infoItems;
    std::optional<std::vector<ScheduleExercise>> exercises;
    std::optional<bool> isRecurring;
    std::optional<std::string> recurringNote;
    std::optional<int64_t> restDaysAfterFinish;
    std::optional<std::vector<RecurringSchedulePhaseRequirement>> phaseRequirements;
    std::optional<std::vector<ExerciseTransformCondition>> conditions;
    std::optional<std::vector<bool>> conditionStatus;
    std::optional<AbilityConfigGroup> abilityConfig;
    /// Days by which missed workouts pushed the phase back.
    std::optional<int64_t> daysSkipped;
    /// Not copied again when the schedule repeats.
    std::optional<bool> nonRepeating;
    Json extras = Json::object();

    /// A new phase with a generated id and a blank ability configuration; the creator adds the days.
    static SchedulePhase create();
    /// The keys, in written order.
    static const json::FieldTable<SchedulePhase> kFields;

    static SchedulePhase fromJson(const Json &j);
    Json toJson() const;
    /// The stored form without the keys named ("schedule"), for comparing the rest.
    Json toJsonWithout(std::initializer_list<std::string_view> keys) const;

    /// Every routine of the days, once each, in order of first appearance.
    std::vector<std::string> allRoutineIds() const;
    /// Of the days with a routine (off days included), the share that has a workout id or a marker.
    double scheduleProgress() const;
    int64_t totalWorkouts() const;
    /// Workout days with a workout id, markers included.
    int64_t completedWorkouts() const;
    /// Whole weeks of the days that are not missed.
    int64_t totalWeeks() const;
};

} // namespace movara
