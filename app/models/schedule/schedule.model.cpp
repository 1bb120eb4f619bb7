#include "models/schedule/schedule.model.h"

#include <string_view>

namespace movara {

namespace {

// The stored keys, and keys of older clients that are dropped rather than carried: a schedule's day count,
// dialog flags and edit markers are derived again on every read.
constexpr std::string_view kOwnKeys[] = {
    "title", "id", "startedAt", "createdAt", "isStarted", "isPaused", "templatePhases", "scheduleExplanationItems",
    "programId", "programVersion", "programConfig", "organizationId", "creatorUid", "scheme", "scheduleType",
    "scheduleRounds", "questionnaire", "exercisePreferenceStatus", "goalJourneys", "exerciseStatusGroupId",
    "lastPhaseIndex", "repeatAtPhase", "repeating", "handleMissedWorkouts", "userCreated", "isSkeleton",
    "isAdjustable", "availablePhases", "warmupConfigs", "programImprovementHints", "tags",
    "scheduleSplitStartingDayOptions", "scheduleSplitStartingDayIndex", "pendingPhaseCompletionAckIndex",
    "startNextCycle", "locale", "ignoredTransformationIds", "appliedExerciseTransformationIds",
    "ignoredExerciseEvolutionIds", "appliedExerciseEvolutionIds", "fulfilledExerciseEvolutionsLiteralIds",
    "evolutions", "currentExercises", "evolutionCategories", "exerciseEvolutionProgresses", "templateId",
    "isTemplate", "isAiGenerated", "programmingGuidelines", "phases", "currentPhaseIndex",
    "currentDayInCurrentPhase", "uid",
    "daysSinceStarted", "showMissedWorkoutDialog", "extras", "addedExerciseEvolutionIds",
    "removedExerciseEvolutionIds", "firstSave", "isProvisional"};

std::optional<SchedulePhaseScheme> schemeFromJson(const Json &j)
{
    const auto wire = json::optString(j, "scheme");
    if (!wire)
        return std::nullopt;
    if (const auto scheme = enumFromWire(kSchedulePhaseSchemeWire, *wire))
        return scheme;
    throw JsonTypeError("scheme", "`" + *wire + "` is not one of the supported values: " + wireNames(kSchedulePhaseSchemeWire));
}

ValuePtr<BaseExerciseRoutine> currentExerciseFromJson(const Json &value, std::string_view key)
{
    return BaseExerciseRoutine::fromJson(json::asObject(value, key));
}

} // namespace

Json Schedule::readExtras(const Json &j)
{
    return json::unknownEntries(j, kOwnKeys);
}

void Schedule::readScheduleFields(const Json &j)
{
    title = json::optString(j, "title");
    id = json::optString(j, "id");
    startedAt = json::optInt(j, "startedAt");
    createdAt = json::optInt(j, "createdAt");
    isStarted = json::optBool(j, "isStarted");
    isPaused = json::optBool(j, "isPaused");
    templatePhases = json::optList<SchedulePhase>(j, "templatePhases");
    scheduleExplanationItems = json::optList<InfoItem>(j, "scheduleExplanationItems");
    programId = json::optString(j, "programId");
    programVersion = json::optDouble(j, "programVersion");
    programConfig = json::optRecord<ProgramConfig>(j, "programConfig");
    organizationId = json::optString(j, "organizationId");
    creatorUid = json::optString(j, "creatorUid");
    scheme = schemeFromJson(j);
    scheduleType = json::optString(j, "scheduleType");
    scheduleRounds = json::optInt(j, "scheduleRounds");
    questionnaire = json::optJsonObject(j, "questionnaire");
    exercisePreferenceStatus = json::optRecord<ExercisePreferenceStatus>(j, "exercisePreferenceStatus");
    goalJourneys = json::optRecordMap<GoalJourney>(j, "goalJourneys");
    exerciseStatusGroupId = json::optString(j, "exerciseStatusGroupId");
    lastPhaseIndex = json::optInt(j, "lastPhaseIndex");
    repeatAtPhase = json::optInt(j, "repeatAtPhase");
    repeating = json::optBool(j, "repeating");
    handleMissedWorkouts = json::optInt(j, "handleMissedWorkouts");
    userCreated = json::optBool(j, "userCreated");
    isSkeleton = json::optBool(j, "isSkeleton");
    isAdjustable = json::optBool(j, "isAdjustable");
    availablePhases = json::optList<AvailableSchedulePhase>(j, "availablePhases");
    warmupConfigs = json::optList<WarmupExerciseConfig>(j, "warmupConfigs");
    programImprovementHints = json::optList<ProgramImprovementHint>(j, "programImprovementHints");
    tags = json::optList<ProgramTag>(j, "tags");
    scheduleSplitStartingDayOptions = json::optStringList(j, "scheduleSplitStartingDayOptions");
    scheduleSplitStartingDayIndex = json::optInt(j, "scheduleSplitStartingDayIndex");
    pendingPhaseCompletionAckIndex = json::optInt(j, "pendingPhaseCompletionAckIndex");
    startNextCycle = json::optBool(j, "startNextCycle");
    locale = json::optString(j, "locale");
    ignoredTransformationIds = json::optStringSet(j, "ignoredTransformationIds");
    appliedExerciseTransformationIds = json::optStringSet(j, "appliedExerciseTransformationIds");
    ignoredExerciseEvolutionIds = json::optStringSet(j, "ignoredExerciseEvolutionIds");
    appliedExerciseEvolutionIds = json::optStringSet(j, "appliedExerciseEvolutionIds");
    fulfilledExerciseEvolutionsLiteralIds = json::optStringSet(j, "fulfilledExerciseEvolutionsLiteralIds");
    evolutions = json::optList<ExerciseEvolutionNew>(j, "evolutions");
    currentExercises = json::optMapOf<ValuePtr<BaseExerciseRoutine>>(j, "currentExercises", currentExerciseFromJson);
    evolutionCategories = json::optList<EvolutionCategory>(j, "evolutionCategories");
    exerciseEvolutionProgresses = json::optRecordMap<ExerciseEvolutionProgress>(j, "exerciseEvolutionProgresses");
    templateId = json::optString(j, "templateId");
    isTemplate = json::optBool(j, "isTemplate");
    isAiGenerated = json::optBool(j, "isAiGenerated");
    programmingGuidelines = json::optString(j, "programmingGuidelines");
    phases = json::optList<SchedulePhase>(j, "phases");
    uid = json::optString(j, "uid");
}

void Schedule::writeScheduleFields(Json &j) const
{
    json::put(j, "title", title);
    json::put(j, "id", id);
    json::put(j, "startedAt", startedAt);
    json::put(j, "createdAt", createdAt);
    json::put(j, "isStarted", isStarted);
    json::put(j, "isPaused", isPaused);
    json::putList(j, "templatePhases", templatePhases);
    json::putList(j, "scheduleExplanationItems", scheduleExplanationItems);
    json::put(j, "programId", programId);
    json::put(j, "programVersion", programVersion);
    json::putRecord(j, "programConfig", programConfig);
    json::put(j, "organizationId", organizationId);
    json::put(j, "creatorUid", creatorUid);
    json::putEnum(j, "scheme", scheme, kSchedulePhaseSchemeWire);
    json::put(j, "scheduleType", scheduleType);
    json::put(j, "scheduleRounds", scheduleRounds);
    json::put(j, "questionnaire", questionnaire);
    json::putRecord(j, "exercisePreferenceStatus", exercisePreferenceStatus);
    json::putRecordMap(j, "goalJourneys", goalJourneys);
    json::put(j, "exerciseStatusGroupId", exerciseStatusGroupId);
    json::put(j, "lastPhaseIndex", lastPhaseIndex);
    json::put(j, "repeatAtPhase", repeatAtPhase);
    json::put(j, "repeating", repeating);
    json::put(j, "handleMissedWorkouts", handleMissedWorkouts);
    json::put(j, "userCreated", userCreated);
    json::put(j, "isSkeleton", isSkeleton);
    json::put(j, "isAdjustable", isAdjustable);
    json::putList(j, "availablePhases", availablePhases);
    json::putList(j, "warmupConfigs", warmupConfigs);
    json::putList(j, "programImprovementHints", programImprovementHints);
    json::putList(j, "tags", tags);
    json::put(j, "scheduleSplitStartingDayOptions", scheduleSplitStartingDayOptions);
    json::put(j, "scheduleSplitStartingDayIndex", scheduleSplitStartingDayIndex);
    json::put(j, "pendingPhaseCompletionAckIndex", pendingPhaseCompletionAckIndex);
    json::put(j, "startNextCycle", startNextCycle);
    json::put(j, "locale", locale);
    json::put(j, "ignoredTransformationIds", ignoredTransformationIds);
    json::put(j, "appliedExerciseTransformationIds", appliedExerciseTransformationIds);
    json::put(j, "ignoredExerciseEvolutionIds", ignoredExerciseEvolutionIds);
    json::put(j, "appliedExerciseEvolutionIds", appliedExerciseEvolutionIds);
    json::put(j, "fulfilledExerciseEvolutionsLiteralIds", fulfilledExerciseEvolutionsLiteralIds);
    json::putList(j, "evolutions", evolutions);
    json::putMapOf(j, "currentExercises", currentExercises,
                   [](const ValuePtr<BaseExerciseRoutine> &exercise) { return exercise->toJson(); });
    json::putList(j, "evolutionCategories", evolutionCategories);
    json::putRecordMap(j, "exerciseEvolutionProgresses", exerciseEvolutionProgresses);
    json::put(j, "templateId", templateId);
    json::put(j, "isTemplate", isTemplate);
    json::put(j, "isAiGenerated", isAiGenerated);
    json::put(j, "programmingGuidelines", programmingGuidelines);
    json::putList(j, "phases", phases ? phases : templatePhases);
}

} // namespace movara
