#include "program-day-steps.h"

#include "backend/catalogue/catalogue-install.h"
#include "backend/dataconnect/operation-rows.h"
#include "host/services/backend/backend-host.h"

#include <map>
#include <string>

namespace movara::test_support {

namespace {

using backend::Json;
using RoadDayPresets = std::map<std::string, Json, std::less<>>;

const RoadDayPresets &roadDayPresets()
{
    static const RoadDayPresets presets = [] {
        RoadDayPresets byId;
        const Json catalogue = Json::parse(backend::catalogue::builtInCatalogueText());
        for (const Json &preset : catalogue.at("presets"))
            byId[preset.at("id").get<std::string>()] = preset;
        return byId;
    }();
    return presets;
}

Json roadDayPreset(const std::string &id)
{
    return roadDayPresets().at(id);
}

/// A base exercise of the routine on the catalogue's preset, as the App copies a preset into a routine.
Json roadDayExercise(const std::string &id, const std::string &presetId, int sets)
{
    return backend::catalogue::catalogueExercise(
        {{"type", "BASE_EXERCISE"},
         {"id", id},
         {"presetId", presetId},
         {"sets", sets},
         {"behavior", {{"repRange", "8-12"}, {"intensity", "2"}, {"intensityMetric", "RIR"}, {"rest", 90}}},
         {"exerciseTimings", {{"rest", 90}}}},
        roadDayPresets());
}

Json roadWarmUpBlock(const std::string &id, const std::string &name, const std::string &first, const std::string &second)
{
    return {{"type", "SUPERSET_EXERCISE"},
            {"id", id},
            {"name", name},
            {"isWarmup", true},
            {"exercises", Json::array({roadDayExercise(id + "-a", first, 1), roadDayExercise(id + "-b", second, 1)})}};
}

/// The day's routine: a warm-up block that may be swapped for a mobility block, the press with its older-scheme
/// evolution (push-ups in its place once both conditions are met) and the row.
Json roadDayRoutine(const std::string &uid, const std::string &programId)
{
    Json warmUp = roadWarmUpBlock("road-warm-up", "Warm-up", "catalogue-preset-jumping-jack", "catalogue-preset-arm-circles");
    // A list of one value made with braces would be that value itself.
    warmUp["alternativeExercises"] = Json::array(
        {roadWarmUpBlock("road-mobility-warm-up", "Mobility Warm-up", "catalogue-preset-hip-flexor-stretch", "catalogue-preset-thoracic-rotation")});
    Json press = roadDayExercise("road-push", "catalogue-preset-incline-dumbbell-press", 3);
    const Json bench = Json::object({{"type", "remove"}, {"removeExerciseId", "road-push"}, {"exercise", press}});
    press["exerciseEvolutions"] = Json::array(
        {Json::object({{"id", "road-evolution-bench"},
                       {"whenLogicOperator", "and"},
                       {"whenLiteralIds", Json::array({"road-literal-done", "road-literal-open"})},
                       {"whenConditionExplanationText", "3 x 10 Incline Dumbbell Presses and 3 x 15 Push-ups"},
                       {"actions", Json::array({bench, Json::object({{"type", "add"},
                                                                     {"exercise", roadDayExercise("road-bench", "catalogue-preset-barbell-bench-press", 3)}})})}})});
    const Json exercises = Json::array({warmUp, press, roadDayExercise("road-row", "catalogue-preset-inverted-row", 3)});
    return {{"id", kProgramDayRoutineId},
            {"name", "Push Day"},
            {"subtitle", "Foundation phase"},
            {"workoutType", "SETS_AND_REPS"},
            {"exercises", exercises},
            {"exerciseCount", exercises.size()},
            {"calculatedDuration", 2700},
            {"programId", programId},
            {"exerciseStatusGroupId", programId},
            {"isGeneratedRoutine", true},
            {"isAdjustable", true},
            {"availability", "private"},
            {"creatorUid", uid},
            {"unlisted", true}};
}

/// Every training day of the phases on the day's routine.
void onRoadDayRoutine(Json &phases)
{
    if (!phases.is_array())
        return;
    for (Json &phase : phases)
        for (Json &day : phase["schedule"])
            if (day.contains("routineId"))
                day["routineId"] = kProgramDayRoutineId;
}

} // namespace

bool storeProgramDayWithAbilityAndEvolutions(const backend::Json &questionnaire)
{
    return storeGeneratedPersonalProgram(questionnaire, [](host::BackendHost &backend, const std::string &uid, Json &schedule) {
        const std::string programId = schedule.value("id", std::string("ACADEMY_SCHEDULE_BUILDER_ID"));
        backend.executeRelational("UpsertRoutineWithEmbedding",
                                  backend::dataconnect::routineRowVariables(roadDayRoutine(uid, programId)));
        onRoadDayRoutine(schedule["phases"]);
        onRoadDayRoutine(schedule["templatePhases"]);

        const Json press = roadDayPreset("catalogue-preset-incline-dumbbell-press");
        const Json pushAbility = Json::object({{"key", press.at("mainAbility")},
                                               {"name", "Horizontal Push"},
                                               {"primaryMuscleGroups", press.at("muscleGroups")},
                                               {"secondaryMuscleGroups", press.value("secondaryMuscleGroups", Json::array())},
                                               {"options", Json::array({press, roadDayPreset("catalogue-preset-push-up")})},
                                               {"selectedOptions", Json::object({{"default", Json::array({press.at("id")})}})}});
        schedule["programConfig"] = Json::object(
            {{"categories", Json::array({Json::object({{"key", "main-lifts"}, {"name", "Main Lifts"}, {"abilities", Json::array({pushAbility})}})})}});
        const auto condition = [](const char *id, const char *exerciseId, const char *explanation) {
            return Json::object({{"id", id}, {"exerciseId", exerciseId}, {"whenExplanation", explanation}});
        };
        const Json ready = Json::object(
            {{"id", kReadyEvolutionId},
             {"when", Json::array({condition("road-literal-done", "road-row", "3 x 12 Inverted Rows")})},
             {"actions", Json::array({Json::object({{"add", roadDayPreset("catalogue-preset-barbell-row")}}),
                                      Json::object({{"removeId", "road-row"}, {"removed", roadDayPreset("catalogue-preset-inverted-row")}})})}});
        const Json open = Json::object(
            {{"id", "road-evolution-open"},
             {"when", Json::array({condition("road-literal-done", "road-push", "3 x 10 Incline Dumbbell Presses"),
                                   condition("road-literal-open", "road-push", "3 x 15 Push-ups")})},
             {"actions", Json::array({Json::object({{"removeId", "road-push"},
                                                    {"add", roadDayPreset("catalogue-preset-barbell-bench-press")},
                                                    {"removed", press}})})}});
        schedule["evolutions"] = Json::array({ready, open});
        schedule["fulfilledExerciseEvolutionsLiteralIds"] = Json::array({"road-literal-done"});
        schedule["currentExercises"] = Json::object({{"road-row", roadDayExercise("road-row", "catalogue-preset-inverted-row", 3)}});
    });
}

} // namespace movara::test_support
