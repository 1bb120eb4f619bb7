#include "models/schedule/schedule.model.h"

#include "models/carried-keys.h"

#include <stdexcept>

namespace movara {

namespace {

std::optional<SchedulePhaseScheme> schemeFromJson(const Json &j, std::string_view key)
{
    const auto wire = json::optString(j, key);
    if (!wire)
        return std::nullopt;
    if (const auto scheme = enumFromWire(kSchedulePhaseSchemeWire, *wire))
        return scheme;
    // An unknown scheme is a value outside the enumeration, not a value of the wrong JSON type.
    throw std::invalid_argument("`" + *wire + "` is not one of the supported values: " + wireNames(kSchedulePhaseSchemeWire));
}

ValuePtr<BaseExerciseRoutine> currentExerciseFromJson(const Json &value, std::string_view key)
{
    return BaseExerciseRoutine::fromJson(json::asObject(value, key));
}

/// The current exercises: read as plain exercises, each written in its own kind.
struct CurrentExercisesField {
    const char *key = "currentExercises";
    void read(const Json &j, Schedule &s) const
    {
        s.currentExercises = json::optMapOf<ValuePtr<BaseExerciseRoutine>>(j, key, currentExerciseFromJson);
    }
    void write(Json &j, const Schedule &s) const
    {
        json::putMapOf(j, key, s.currentExercises, [](const ValuePtr<BaseExerciseRoutine> &exercise) { return exercise->toJson(); });
    }
};

/// The running phases, written from the template phases while there are none.
struct WorkingPhasesField {
    const char *key = "phases";
    void read(const Json &j, Schedule &s) const { s.phases = json::optList<SchedulePhase>(j, key); }
    void write(Json &j, const Schedule &s) const { json::putList(j, key, s.phases ? s.phases : s.templatePhases); }
};

} // namespace

using S = Schedule;

const json::FieldTable<Schedule> Schedule::kFields = {
    json::field("title", &S::title),
    json::field("id", &S::id),
    json::field("startedAt", &S::startedAt),
    json::field("createdAt", &S::createdAt),
    json::field("isStarted", &S::isStarted),
    json::field("isPaused", &S::isPaused),
    json::field("templatePhases", &S::templatePhases),
    json::field("scheduleExplanationItems", &S::scheduleExplanationItems),
    json::field("programId", &S::programId),
    json::field("programVersion", &S::programVersion),
    json::field("programConfig", &S::programConfig),
    json::field("organizationId", &S::organizationId),
    json::field("creatorUid", &S::creatorUid),
    json::field("scheme", &S::scheme, schemeFromJson),
    json::field("scheduleType", &S::scheduleType),
    json::field("scheduleRounds", &S::scheduleRounds),
    json::field("questionnaire", &S::questionnaire),
    json::field("exercisePreferenceStatus", &S::exercisePreferenceStatus),
    json::field("goalJourneys", &S::goalJourneys),
    json::field("exerciseStatusGroupId", &S::exerciseStatusGroupId),
    json::field("lastPhaseIndex", &S::lastPhaseIndex),
    json::field("repeatAtPhase", &S::repeatAtPhase),
    json::field("repeating", &S::repeating),
    json::field("handleMissedWorkouts", &S::handleMissedWorkouts),
    json::field("userCreated", &S::userCreated),
    json::field("isSkeleton", &S::isSkeleton),
    json::field("isAdjustable", &S::isAdjustable),
    json::field("availablePhases", &S::availablePhases),
    json::field("warmupConfigs", &S::warmupConfigs),
    json::field("programImprovementHints", &S::programImprovementHints),
    json::field("tags", &S::tags),
    json::field("scheduleSplitStartingDayOptions", &S::scheduleSplitStartingDayOptions),
    json::field("scheduleSplitStartingDayIndex", &S::scheduleSplitStartingDayIndex),
    json::field("pendingPhaseCompletionAckIndex", &S::pendingPhaseCompletionAckIndex),
    json::field("startNextCycle", &S::startNextCycle),
    json::field("locale", &S::locale),
    json::field("ignoredTransformationIds", &S::ignoredTransformationIds, json::optStringSet),
    json::field("appliedExerciseTransformationIds", &S::appliedExerciseTransformationIds, json::optStringSet),
    json::field("ignoredExerciseEvolutionIds", &S::ignoredExerciseEvolutionIds, json::optStringSet),
    json::field("appliedExerciseEvolutionIds", &S::appliedExerciseEvolutionIds, json::optStringSet),
    json::field("fulfilledExerciseEvolutionsLiteralIds", &S::fulfilledExerciseEvolutionsLiteralIds, json::optStringSet),
    json::field("evolutions", &S::evolutions),
    CurrentExercisesField{},
    json::field("evolutionCategories", &S::evolutionCategories),
    json::field("exerciseEvolutionProgresses", &S::exerciseEvolutionProgresses),
    json::field("templateId", &S::templateId),
    json::field("isTemplate", &S::isTemplate),
    json::field("isAiGenerated", &S::isAiGenerated),
    json::field("programmingGuidelines", &S::programmingGuidelines),
    WorkingPhasesField{}};

Json Schedule::readExtras(const Json &j)
{
    // Besides the stored keys, keys of older clients are dropped rather than carried: a schedule's day count,
    // dialog flags and edit markers are derived again on every read.
    return json::unknownEntries(j, kFields,
                                {"currentPhaseIndex", "currentDayInCurrentPhase", "uid", "daysSinceStarted",
                                 "showMissedWorkoutDialog", "extras", "addedExerciseEvolutionIds",
                                 "removedExerciseEvolutionIds", "firstSave", "isProvisional"});
}

} // namespace movara
