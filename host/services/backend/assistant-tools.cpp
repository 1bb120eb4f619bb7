// The tools of the assistant functions: what the language model may look up and change, with the caller's rights.
#include "host/services/backend/assistant-tools.h"

#include "host/services/backend/backend-host.h"

#include "backend/backend-error.h"
#include "backend/catalogue/catalogue-install.h"
#include "backend/dataconnect/operation-rows.h"
#include "backend/documents/document-path.h"
#include "backend/documents/document-store.h"

#include <algorithm>
#include <map>

namespace movara::host {

using backend::BackendError;
using backend::Json;

namespace {

constexpr int kMostSearchResults = 10;
/// What of a preset the model reads: enough to choose one, not the whole row.
constexpr const char *kPresetSummaryKeys[] = {"id", "name", "muscleGroups", "secondaryMuscleGroups", "equipment",
                                              "mainAbility", "isBilateral", "isStatic", "isWeighted"};
/// Row columns that are no part of a routine in the App's form.
constexpr const char *kRoutineRowOnlyKeys[] = {"createdAt", "updatedAt", "embeddingText", "routineExercises_on_routine",
                                               "routineAssignments_on_routine"};

Json object(std::initializer_list<std::pair<const std::string, Json>> fields)
{
    Json json = Json::object();
    for (const auto &[key, value] : fields)
        json[key] = value;
    return json;
}

/// A preset as the model reads it. The stored "isBilateral" means that each set is done once per side; read
/// as the word is commonly meant, it would tell the model that a back squat is a one-sided exercise.
Json presetForTheModel(Json preset)
{
    if (const auto bilateral = preset.find("isBilateral"); bilateral != preset.end()) {
        const Json value = *bilateral;
        preset.erase(bilateral);
        if (!value.is_null())
            preset["eachSetOncePerSide"] = value;
    }
    return preset;
}

Json refusal(const std::string &why)
{
    return object({{"error", why}});
}

std::string textIn(const Json &input, const char *key)
{
    const auto it = input.find(key);
    if (it == input.end() || !it->is_string() || it->get<std::string>().empty())
        throw BackendError(backend::errorCodes::invalidArgument, std::string("\"") + key + "\" is needed as a text");
    return it->get<std::string>();
}

/// An id the model gave, checked before it names anything to read.
std::string idIn(const Json &input, const char *key)
{
    const std::string id = textIn(input, key);
    backend::DocumentPath::checkSegment(id);
    return id;
}

/// A LIKE pattern that matches the words anywhere, with the pattern's own signs taken literally.
std::string containsPattern(const std::string &text)
{
    std::string pattern = "%";
    for (char c : text) {
        if (c == '%' || c == '_' || c == '\\')
            pattern += '\\';
        pattern += c;
    }
    return pattern + "%";
}

Json firstRow(const Json &answer, const char *list)
{
    const auto rows = answer.find(list);
    if (rows == answer.end() || !rows->is_array() || rows->empty())
        return Json();
    return rows->front();
}

/// A routine row as the App reads a routine: the columns, with what its extra data carries where they are empty.
Json routineRecord(const Json &row)
{
    Json record = Json::object();
    for (auto it = row.begin(); it != row.end(); ++it)
        if (std::none_of(std::begin(kRoutineRowOnlyKeys), std::end(kRoutineRowOnlyKeys),
                         [&](const char *key) { return it.key() == key; }) && !it.value().is_null())
            record[it.key()] = it.value();
    if (const auto extra = record.find("extraData"); extra != record.end()) {
        const Json extraData = *extra;
        record.erase("extraData");
        if (extraData.is_object())
            for (auto it = extraData.begin(); it != extraData.end(); ++it)
                if (!record.contains(it.key()))
                    record[it.key()] = it.value();
    }
    return record;
}

Json functionTool(const char *name, const char *description, Json parameters)
{
    return object({{"type", "function"},
                   {"function", object({{"name", name}, {"description", description}, {"parameters", std::move(parameters)}})}});
}

Json parametersOf(std::initializer_list<std::pair<const std::string, Json>> properties, std::vector<std::string> required)
{
    return object({{"type", "object"}, {"properties", object(properties)}, {"required", required}});
}

Json textProperty(const char *description)
{
    return object({{"type", "string"}, {"description", description}});
}

Json plannedExercisesProperty()
{
    const Json exercise = parametersOf(
        {{"presetId", textProperty("id of an exercise found with search_exercises")},
         {"sets", object({{"type", "integer"}, {"minimum", 1}})},
         {"repRange", textProperty("repetitions per set, such as \"8-10\"")},
         {"seconds", object({{"type", "integer"}, {"description", "seconds per set for a timed exercise"}})},
         {"restSeconds", object({{"type", "integer"}})}},
        {"presetId", "sets"});
    return object({{"type", "array"}, {"items", exercise}, {"description", "the workout's exercises in order"}});
}

} // namespace

Json AssistantTools::definitions(AssistantKind kind)
{
    Json tools = Json::array();
    tools.push_back(functionTool("search_exercises",
                                 "Searches the exercises the user can use by name. eachSetOncePerSide is true for an "
                                 "exercise whose every set is done once for the left and once for the right side.",
                                 parametersOf({{"query", textProperty("words of the exercise name")}}, {"query"})));
    tools.push_back(functionTool("get_exercise_details", "Reads one exercise.",
                                 parametersOf({{"exerciseId", textProperty("the exercise's id")}}, {"exerciseId"})));
    tools.push_back(functionTool("get_program_details", "Reads one program.",
                                 parametersOf({{"programId", textProperty("the program's id")}}, {"programId"})));
    if (kind == AssistantKind::personalProgram) {
        tools.push_back(functionTool(
            "generate_program", "Makes the personal program anew from a changed questionnaire.",
            parametersOf({{"questionnaire", object({{"type", "object"},
                                                    {"description", "the whole questionnaire with the changes made"}})}},
                         {"questionnaire"})));
        return tools;
    }
    tools.push_back(functionTool("get_workout_details", "Reads one workout (routine) with its exercises.",
                                 parametersOf({{"workoutId", textProperty("the workout's id")}}, {"workoutId"})));
    tools.push_back(functionTool("create_workout", "Creates a new workout (routine) of the user's.",
                                 parametersOf({{"name", textProperty("the workout's name")},
                                               {"description", textProperty("what the workout is for")},
                                               {"exercises", plannedExercisesProperty()}},
                                              {"name", "exercises"})));
    tools.push_back(functionTool("update_workout",
                                 "Changes a workout (routine): its name, description or its whole list of exercises.",
                                 parametersOf({{"workoutId", textProperty("the workout's id")},
                                               {"name", textProperty("the new name")},
                                               {"description", textProperty("the new description")},
                                               {"exercises", plannedExercisesProperty()}},
                                              {"workoutId"})));
    if (kind == AssistantKind::workout)
        tools.push_back(functionTool(
            "modify_active_workout",
            "Changes the running workout: give the whole workout as in the context, with the changes made.",
            parametersOf({{"workout", object({{"type", "object"}, {"description", "the changed running workout"}})}},
                         {"workout"})));
    return tools;
}

std::string AssistantTools::stepText(const std::string &tool)
{
    static const std::map<std::string, std::string> steps = {
        {"search_exercises", "Searching exercises..."},   {"get_exercise_details", "Reading the exercise..."},
        {"get_workout_details", "Reading the workout..."}, {"create_workout", "Creating the workout..."},
        {"update_workout", "Updating the workout..."},     {"get_program_details", "Reading the program..."},
        {"modify_active_workout", "Changing your workout..."}, {"generate_program", "Making your program..."}};
    const auto found = steps.find(tool);
    return found != steps.end() ? found->second : "Working...";
}

ToolOutcome AssistantTools::run(const std::string &tool, const Json &input)
{
    if (m_backend.callerUid() != m_caller)
        throw BackendError("unauthenticated", "The signed-in account changed while the assistant worked.");
    if (!input.is_object())
        return {refusal("The arguments must be a JSON object.")};
    try {
        if (tool == "search_exercises")
            return {searchExercises(input)};
        if (tool == "get_exercise_details")
            return {exerciseDetails(input)};
        if (tool == "get_program_details")
            return {programDetails(input)};
        if (tool == "generate_program" && m_kind == AssistantKind::personalProgram)
            return generateProgram(input);
        if (m_kind != AssistantKind::personalProgram) {
            if (tool == "get_workout_details")
                return {workoutDetails(input)};
            if (tool == "create_workout")
                return createWorkout(input);
            if (tool == "update_workout")
                return updateWorkout(input);
            if (tool == "modify_active_workout" && m_kind == AssistantKind::workout)
                return modifyActiveWorkout(input);
        }
        return {refusal("There is no tool " + tool + ".")};
    } catch (const BackendError &error) {
        // A refusal of the stores or bad arguments: the model is told and may try otherwise.
        return {refusal(std::string("Refused (") + error.code() + "): " + error.what())};
    }
}

Json AssistantTools::searchExercises(const Json &input)
{
    const std::string pattern = containsPattern(textIn(input, "query"));
    const auto caller = m_backend.relationalCaller();
    const Json answer = m_backend.executeRelational(
        "SearchPresetsPaginated", object({{"searchQuery", pattern}, {"searchKeyQuery", pattern},
                                          {"limit", kMostSearchResults}, {"offset", 0}, {"userId", m_caller},
                                          {"organizationId", caller.organizationId ? Json(*caller.organizationId) : Json()}}));
    Json found = Json::array();
    for (const Json &row : answer.value("presets", Json::array())) {
        Json summary = Json::object();
        for (const char *key : kPresetSummaryKeys)
            if (const auto value = row.find(key); value != row.end() && !value->is_null())
                summary[key] = *value;
        found.push_back(presetForTheModel(std::move(summary)));
    }
    return object({{"exercises", found}});
}

std::optional<Json> AssistantTools::preset(const std::string &id)
{
    const auto caller = m_backend.relationalCaller();
    const Json row = firstRow(m_backend.executeRelational(
                                  "GetPreset", object({{"id", id}, {"userId", m_caller},
                                                       {"organizationId", caller.organizationId ? Json(*caller.organizationId) : Json()}})),
                              "presets");
    if (!row.is_object())
        return std::nullopt;
    return row;
}

std::optional<Json> AssistantTools::routine(const std::string &id)
{
    const auto caller = m_backend.relationalCaller();
    const Json row = firstRow(m_backend.executeRelational(
                                  "GetRoutineWithExercises",
                                  object({{"id", id}, {"userId", m_caller},
                                          {"organizationId", caller.organizationId ? Json(*caller.organizationId) : Json()}})),
                              "routines");
    if (!row.is_object())
        return std::nullopt;
    return routineRecord(row);
}

Json AssistantTools::exerciseDetails(const Json &input)
{
    const std::string id = idIn(input, "exerciseId");
    const auto found = preset(id);
    return found ? presetForTheModel(*found) : refusal("No exercise " + id + " is yours to read.");
}

Json AssistantTools::workoutDetails(const Json &input)
{
    const std::string id = idIn(input, "workoutId");
    const auto found = routine(id);
    return found ? *found : refusal("No workout " + id + " is yours to read.");
}

Json AssistantTools::exercisesOf(const Json &planned)
{
    if (!planned.is_array() || planned.empty())
        throw BackendError(backend::errorCodes::invalidArgument, "\"exercises\" must list at least one exercise");
    std::map<std::string, Json, std::less<>> presets;
    Json exercises = Json::array();
    for (const Json &entry : planned) {
        if (!entry.is_object())
            throw BackendError(backend::errorCodes::invalidArgument, "every exercise must be an object");
        const std::string presetId = idIn(entry, "presetId");
        if (!presets.contains(presetId)) {
            const auto found = preset(presetId);
            if (!found)
                throw BackendError(backend::errorCodes::notFound, "No exercise " + presetId + " is yours to use.");
            presets[presetId] = *found;
        }
        Json behavior = Json::object();
        if (const auto seconds = entry.find("seconds"); seconds != entry.end() && seconds->is_number_integer()) {
            behavior["useSecondsGoal"] = true;
            behavior["goal"] = *seconds;
            behavior["repRangeMetric"] = "Seconds";
        } else {
            behavior["repRange"] = entry.value("repRange", Json("8-12")).is_string() ? entry.value("repRange", Json("8-12"))
                                                                                      : Json("8-12");
        }
        const Json rest = entry.value("restSeconds", Json(90));
        behavior["rest"] = rest.is_number_integer() ? rest : Json(90);
        const Json sets = entry.value("sets", Json(3));
        const Json own = object({{"type", "BASE_EXERCISE"},
                                 {"id", backend::DocumentStore::generateId()},
                                 {"presetId", presetId},
                                 {"sets", sets.is_number_integer() && sets.get<int64_t>() > 0 ? sets : Json(3)},
                                 {"behavior", behavior}});
        exercises.push_back(backend::catalogue::catalogueExercise(own, presets));
    }
    return exercises;
}

void AssistantTools::storeRoutine(const Json &routine)
{
    m_backend.executeRelational("UpsertRoutineWithEmbedding", backend::dataconnect::routineRowVariables(routine));
}

ToolOutcome AssistantTools::createWorkout(const Json &input)
{
    Json routine = object({{"id", backend::DocumentStore::generateId()},
                           {"name", textIn(input, "name")},
                           {"creatorUid", m_caller},
                           {"isAiGenerated", true}});
    if (const auto description = input.find("description"); description != input.end() && description->is_string())
        routine["description"] = *description;
    const auto caller = m_backend.relationalCaller();
    if (caller.organizationId)
        routine["organizationId"] = *caller.organizationId;
    routine["exercises"] = exercisesOf(input.value("exercises", Json()));
    routine["exerciseCount"] = routine["exercises"].size();
    storeRoutine(routine);
    return {object({{"workoutId", routine["id"]}, {"name", routine["name"]},
                    {"reference", "[workout:" + routine["id"].get<std::string>() + "]"}})};
}

ToolOutcome AssistantTools::updateWorkout(const Json &input)
{
    const std::string id = idIn(input, "workoutId");
    const auto before = routine(id);
    if (!before)
        return {refusal("No workout " + id + " is yours to read.")};
    Json changed = *before;
    for (const char *key : {"name", "description"})
        if (const auto value = input.find(key); value != input.end() && value->is_string() && !value->get<std::string>().empty())
            changed[key] = *value;
    if (const auto planned = input.find("exercises"); planned != input.end() && !planned->is_null()) {
        changed["exercises"] = exercisesOf(*planned);
        changed["exerciseCount"] = changed["exercises"].size();
    }
    changed["userEdited"] = true;
    // The store decides whether the caller may change it; a refusal reaches the model.
    storeRoutine(changed);
    ToolOutcome outcome{object({{"workoutId", id}, {"updated", true}, {"reference", "[workout:" + id + "]"}})};
    outcome.resultEntries["update_workout_before"] = *before;
    return outcome;
}

Json AssistantTools::programDetails(const Json &input)
{
    const std::string id = idIn(input, "programId");
    const auto caller = m_backend.relationalCaller();
    const Json row = firstRow(
        m_backend.executeRelational("GetScheduleWithPhases",
                                    object({{"id", id},
                                            {"organizationId", caller.organizationId ? Json(*caller.organizationId) : Json()}})),
        "schedules");
    if (row.is_object())
        return row;
    if (const auto document = m_backend.documents().get(m_caller, "ScheduleStatus/" + id))
        return document->data;
    return refusal("No program " + id + " is yours to read.");
}

ToolOutcome AssistantTools::modifyActiveWorkout(const Json &input)
{
    const auto workout = input.find("workout");
    if (workout == input.end() || !workout->is_object() || !workout->contains("exercises")
        || !workout->at("exercises").is_array())
        return {refusal("\"workout\" must be the whole workout with its \"exercises\" list.")};
    ToolOutcome outcome{object({{"applied", true}})};
    outcome.resultEntries["modify_active_workout"] = *workout;
    if (m_context.is_object())
        outcome.resultEntries["modify_active_workout_before"] = m_context;
    return outcome;
}

ToolOutcome AssistantTools::generateProgram(const Json &input)
{
    const auto questionnaire = input.find("questionnaire");
    if (questionnaire == input.end() || !questionnaire->is_object())
        return {refusal("\"questionnaire\" must be the whole questionnaire.")};
    Json request = object({{"questionnaire", *questionnaire}, {"previewMode", true}});
    if (m_context.is_object() && m_context.contains("currentSchedule"))
        request["currentSchedule"] = m_context["currentSchedule"];
    const Json generated = m_backend.generatePersonalProgram(request, m_caller);
    ToolOutcome outcome{object({{"generated", true}})};
    outcome.resultEntries["generate_program"] = generated;
    return outcome;
}

} // namespace movara::host
