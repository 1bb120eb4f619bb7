#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace movara {

/// One day of a schedule phase: the routine planned for it and the workout that completed it, or a marker
/// that it was missed or passed over. Unknown keys are carried through.
class ScheduleEntry {
public:
    /// The workout id of a day that passed without its workout.
    static constexpr const char *kMissed = "missed";
    /// The workout id of a day that a jump passed over.
    static constexpr const char *kReset = "reset";

    /// A day with a new dayId and nothing else.
    ScheduleEntry();

    /// None on a day without a workout.
    std::optional<std::string> routineId;
    std::optional<int64_t> originalPhaseEntryIndex;
    /// The workout that completed the day, or kMissed or kReset.
    std::optional<std::string> workoutId;
    /// Epoch milliseconds.
    std::optional<int64_t> finishedAt;
    /// Carries a routine but is no planned training day.
    std::optional<bool> isOffDay;
    std::optional<std::string> type;
    /// The routine planned before an adjustment replaced it.
    std::optional<std::string> previousRoutineId;
    std::optional<bool> isMissed;
    /// The position of the day's routine in the program's split.
    std::optional<int64_t> dayIndex;
    std::optional<std::string> dayId;
    /// The questionnaire values of an adjustment of the day's routine, kept as stored.
    std::optional<Json> adjustedQuestionnaireMin;
    Json extras = Json::object();

    // Links to the day's place, set when the schedule is initialised and never stored. A day inserted or
    // moved since then keeps the links it had; a new day has none.
    std::optional<std::string> scheduleId;
    /// The phase's index within the working phase list.
    std::optional<int64_t> phaseIndex;
    /// The day's index within its phase.
    std::optional<int64_t> entryIndex;

    /// The keys, in written order.
    static const json::FieldTable<ScheduleEntry> kFields;

    /// A day that holds a real workout id is never missed, whatever was stored.
    static ScheduleEntry fromJson(const Json &j);
    Json toJson() const;
    /// Whether the two days have the same stored form, without writing it: every key of kFields and the
    /// unknown ones. The links to the day's place are no part of it.
    bool sameStoredForm(const ScheduleEntry &other) const;

    /// A day with a routine that is not an off day.
    bool isWorkoutDay() const;
    /// A real workout, not a marker, and not missed.
    bool isCompleted() const;
    /// A workout id that is not a marker.
    static bool isRealWorkoutId(const std::optional<std::string> &workoutId);
};

} // namespace movara
