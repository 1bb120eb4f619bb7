#pragma once

#include "models/content/goal-journey-models/goal-journey.model.h"
#include "models/content/routine-workout/exercises/exercise-evolution-new/exercise-evolution-new.model.h"
#include "models/content/routine-workout/exercises/exercise-evolution-new/exercise-evolution-progress.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-status/exercise-preference-status.model.h"
#include "models/evolution-category.model.h"
#include "models/info-item.model.h"
#include "models/json.h"
#include "models/schedule/available-schedule-phase.model.h"
#include "models/schedule/program-config-models/program-config.model.h"
#include "models/schedule/program-improvement-hint.model.h"
#include "models/schedule/program-tag.model.h"
#include "models/schedule/schedule-phase.model.h"
#include "models/schedule/warmup-exercise-config.model.h"
#include "models/value-ptr.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

enum class SchedulePhaseScheme { repeating, sequential, conditional };

inline constexpr WireName<SchedulePhaseScheme> kSchedulePhaseSchemeWire[] = {
    {SchedulePhaseScheme::repeating, "repeating"},
    {SchedulePhaseScheme::sequential, "sequential"},
    {SchedulePhaseScheme::conditional, "conditional"},
};

/// Written as its wire text wherever a field table writes it.
inline void to_json(Json &j, SchedulePhaseScheme value)
{
    j = enumToWire(kSchedulePhaseSchemeWire, value);
}

/// A user's running instance of a training program, or a program or template that coaches edit: its phases
/// of days, the questionnaire it was made from, the evolution state of its exercises and the bookkeeping of
/// the schedule logic. Its one stored form is its JSON.
class Schedule {
public:
    /// The id of the personal program.
    static constexpr const char *kPersonalProgramId = "ACADEMY_SCHEDULE_BUILDER_ID";

    // The declared destructor would leave the record without a move: every move of a schedule, as a read
    // hands its record to the shared object, would copy all its phases and days.
    Schedule() = default;
    Schedule(const Schedule &) = default;
    Schedule(Schedule &&) noexcept = default;
    Schedule &operator=(const Schedule &) = default;
    Schedule &operator=(Schedule &&) noexcept = default;
    virtual ~Schedule() = default;

    std::optional<std::string> title;
    /// An id beginning with "provisional-" belongs to an edit not yet saved.
    std::optional<std::string> id;
    /// Epoch milliseconds: the start of the current cycle.
    std::optional<int64_t> startedAt;
    std::optional<int64_t> createdAt;
    std::optional<bool> isStarted;
    std::optional<bool> isPaused;
    /// The phases as designed; used while the schedule is not started and as the source of a repetition.
    std::optional<std::vector<SchedulePhase>> templatePhases;
    std::optional<std::vector<InfoItem>> scheduleExplanationItems;
    std::optional<std::string> programId;
    std::optional<double> programVersion;
    std::optional<ProgramConfig> programConfig;
    std::optional<std::string> organizationId;
    std::optional<std::string> creatorUid;
    std::optional<SchedulePhaseScheme> scheme;
    std::optional<std::string> scheduleType;
    /// Completed cycles.
    std::optional<int64_t> scheduleRounds = 0;
    /// The answers the program was made from, kept as stored.
    std::optional<Json> questionnaire;
    std::optional<ExercisePreferenceStatus> exercisePreferenceStatus;
    std::optional<json::OrderedMap<GoalJourney>> goalJourneys;
    std::optional<std::string> exerciseStatusGroupId;
    /// The phase made current by the last jump.
    std::optional<int64_t> lastPhaseIndex = 0;
    /// The first template phase that a repetition copies again.
    std::optional<int64_t> repeatAtPhase;
    std::optional<bool> repeating = true;
    /// The missed-workout handling the user chose.
    std::optional<int64_t> handleMissedWorkouts;
    std::optional<bool> userCreated;
    /// A placeholder shown while loading.
    std::optional<bool> isSkeleton;
    /// A personal program that the generator adjusts.
    std::optional<bool> isAdjustable;
    std::optional<std::vector<AvailableSchedulePhase>> availablePhases;
    std::optional<std::vector<WarmupExerciseConfig>> warmupConfigs;
    std::optional<std::vector<ProgramImprovementHint>> programImprovementHints;
    std::optional<std::vector<ProgramTag>> tags;
    std::optional<std::vector<std::string>> scheduleSplitStartingDayOptions;
    std::optional<int64_t> scheduleSplitStartingDayIndex;
    /// A completed phase whose completion the user has not acknowledged yet.
    std::optional<int64_t> pendingPhaseCompletionAckIndex;
    /// A new cycle is to be generated when the schedule is next read.
    std::optional<bool> startNextCycle;
    std::optional<std::string> locale;
    /// Sets: no duplicates, first-seen order.
    std::optional<std::vector<std::string>> ignoredTransformationIds;
    std::optional<std::vector<std::string>> appliedExerciseTransformationIds;
    std::optional<std::vector<std::string>> ignoredExerciseEvolutionIds;
    std::optional<std::vector<std::string>> appliedExerciseEvolutionIds;
    std::optional<std::vector<std::string>> fulfilledExerciseEvolutionsLiteralIds;
    std::optional<std::vector<ExerciseEvolutionNew>> evolutions;
    /// The exercise trained now, by key; each kind is written in its own form.
    std::optional<json::OrderedMap<ValuePtr<BaseExerciseRoutine>>> currentExercises;
    std::optional<std::vector<EvolutionCategory>> evolutionCategories;
    /// Progress towards each evolution, by exercise status id.
    std::optional<json::RecordMap<ExerciseEvolutionProgress>> exerciseEvolutionProgresses;
    std::optional<std::string> templateId;
    std::optional<bool> isTemplate;
    std::optional<bool> isAiGenerated;
    std::optional<std::string> programmingGuidelines;
    /// The running phases; templatePhases stand in while there are none.
    std::optional<std::vector<SchedulePhase>> phases;
    std::optional<std::string> uid;

    /// Not stored: evolution ids to add and remove, sent with program-generation and assistant requests.
    std::optional<std::vector<std::string>> addedExerciseEvolutionIds;
    std::optional<std::vector<std::string>> removedExerciseEvolutionIds;

    /// The stored keys up to the phases, in written order; the kind writes its own after them.
    static const json::FieldTable<Schedule> kFields;

    virtual Json toJson() const = 0;

    /// The entries of a stored schedule whose keys the record does not know, in stored order.
    static Json readExtras(const Json &j);
};

} // namespace movara
