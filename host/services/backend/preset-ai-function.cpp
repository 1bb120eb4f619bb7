// The AI preset function: one forced tool call of the configured language model per request, its answer
// checked against what a preset may hold, the preset stored for the coach's organisation.
#include "host/services/backend/preset-ai-function.h"

#include "host/services/backend/backend-host.h"

#include "backend/ai/ai-endpoint.h"
#include "backend/ai/chat-completions-client.h"
#include "backend/dataconnect/relational-store.h"
#include "backend/media/media-store.h"

#include <QUuid>

#include <algorithm>
#include <cctype>
#include <map>

namespace movara::host {

using backend::BackendError;
using backend::Json;

namespace {

constexpr size_t kLongestText = 4000;
constexpr int64_t kMostReps = 100;
constexpr int64_t kLongestRestSeconds = 600;
constexpr int64_t kMostSets = 10;

std::string trimmed(std::string text)
{
    const auto notBlank = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notBlank));
    text.erase(std::find_if(text.rbegin(), text.rend(), notBlank).base(), text.end());
    return text;
}

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

/// A trimmed text of the map, none when absent, not a text or blank; cut to a length a preset keeps.
std::optional<std::string> textOf(const Json &map, const char *key)
{
    const auto it = map.find(key);
    if (it == map.end() || !it->is_string())
        return std::nullopt;
    std::string text = trimmed(it->get<std::string>()).substr(0, kLongestText);
    return text.empty() ? std::nullopt : std::optional<std::string>(std::move(text));
}

std::string newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

/// Names a preset may use, each by its lower-case form, so that the model's spelling is mapped to the stored one.
using Vocabulary = std::map<std::string, std::string>;

Json knownNamesOf(const Vocabulary &vocabulary)
{
    Json names = Json::array();
    for (const auto &[lower, name] : vocabulary)
        names.push_back(name);
    return names;
}

Vocabulary vocabularyOf(const Json &names)
{
    Vocabulary vocabulary;
    if (names.is_array())
        for (const Json &name : names)
            if (name.is_string() && !name.get<std::string>().empty())
                vocabulary.emplace(lowerCase(name.get<std::string>()), name.get<std::string>());
    return vocabulary;
}

/// The names of the list that the vocabulary knows, in its spelling, each once; none when none is left.
std::optional<Json> knownNames(const Json &answer, const char *key, const Vocabulary &vocabulary)
{
    const auto it = answer.find(key);
    if (it == answer.end() || !it->is_array())
        return std::nullopt;
    Json kept = Json::array();
    for (const Json &name : *it) {
        if (!name.is_string())
            continue;
        const auto known = vocabulary.find(lowerCase(trimmed(name.get<std::string>())));
        if (known != vocabulary.end() && std::find(kept.begin(), kept.end(), Json(known->second)) == kept.end())
            kept.push_back(known->second);
    }
    return kept.empty() ? std::nullopt : std::optional<Json>(std::move(kept));
}

std::optional<int64_t> wholeNumber(const Json &map, const char *key, int64_t least, int64_t most)
{
    const auto it = map.find(key);
    if (it == map.end() || !it->is_number())
        return std::nullopt;
    const double value = it->get<double>();
    if (value < double(least) || value > double(most) || value != double(int64_t(value)))
        return std::nullopt;
    return int64_t(value);
}

/// The behaviour the model proposed, with only the values a behaviour may hold.
std::optional<Json> behaviourOf(const Json &answer)
{
    const auto it = answer.find("behavior");
    if (it == answer.end() || !it->is_object())
        return std::nullopt;
    Json behaviour = Json::object();
    const auto metric = textOf(*it, "repRangeMetric");
    behaviour["repRangeMetric"] = metric == std::optional<std::string>("Seconds") ? "Seconds" : "Reps";
    behaviour["intensityMetric"] = "RIR";
    const auto least = wholeNumber(*it, "minRepRange", 1, metric == std::optional<std::string>("Seconds") ? 3600 : kMostReps);
    const auto most = wholeNumber(*it, "maxRepRange", 1, metric == std::optional<std::string>("Seconds") ? 3600 : kMostReps);
    if (least && most && *least <= *most) {
        behaviour["minRepRange"] = *least;
        behaviour["maxRepRange"] = *most;
    }
    if (const auto rest = wholeNumber(*it, "rest", 0, kLongestRestSeconds))
        behaviour["rest"] = *rest;
    if (const auto sets = wholeNumber(*it, "setCount", 1, kMostSets))
        behaviour["setCount"] = *sets;
    return behaviour;
}

/// The system text: the job, and the names the preset may use.
std::string instructionsFor(const Vocabulary &muscles, const Vocabulary &equipment)
{
    return "You describe exercises for the exercise library of Movara, a training and coaching app. Describe the "
           "exercise the coach names by calling " + std::string(PresetAiFunction::kTool) +
           " once. Write for athletes: a short description, form cues and step-by-step instructions. Use only "
           "these muscle names: " + knownNamesOf(muscles).dump() + ". Use only these equipment names: " +
           knownNamesOf(equipment).dump() + ". Describe every progression the coach names, in the coach's order.";
}

std::string questionFor(const Json &task)
{
    std::string text = "Exercise: " + task.value("name", std::string()) + "\n";
    if (const auto description = textOf(task, "description"))
        text += "Coach's instructions: " + *description + "\n";
    if (const Json &progressions = task["progressions"]; !progressions.empty())
        text += "Progressions: " + progressions.dump() + "\n";
    if (const auto attachment = textOf(task, "attachmentUrl"))
        text += "The coach attached a " + textOf(task, "attachmentType").value_or("file") + ": " + *attachment + "\n";
    return text;
}

Json stringList()
{
    return {{"type", "array"}, {"items", {{"type", "string"}}}};
}

} // namespace

Json PresetAiFunction::toolDefinition()
{
    const Json text = {{"type", "string"}};
    const Json flag = {{"type", "boolean"}};
    const Json progression = {{"type", "object"},
                              {"properties", {{"name", text}, {"description", text}, {"formCues", text}}},
                              {"required", Json::array({"name", "description"})}};
    const Json behaviour = {
        {"type", "object"},
        {"properties",
         {{"repRangeMetric", {{"type", "string"}, {"enum", Json::array({"Reps", "Seconds"})}}},
          {"minRepRange", {{"type", "integer"}}},
          {"maxRepRange", {{"type", "integer"}}},
          {"rest", {{"type", "integer"}, {"description", "seconds between sets"}}},
          {"setCount", {{"type", "integer"}}}}}};
    const Json parameters = {
        {"type", "object"},
        {"properties",
         {{"name", text},
          {"description", text},
          {"formCues", text},
          {"instructions", text},
          {"muscleGroups", stringList()},
          {"secondaryMuscleGroups", stringList()},
          {"equipment", stringList()},
          {"mainAbility", text},
          {"isWeighted", flag},
          {"isBilateral", flag},
          {"isStatic", flag},
          {"isPushing", flag},
          {"behavior", behaviour},
          {"progressions", {{"type", "array"}, {"items", progression}}}}},
        {"required", Json::array({"name", "description", "muscleGroups", "equipment"})}};
    return {{"type", "function"},
            {"function",
             {{"name", kTool}, {"description", "Describes one exercise of the library."}, {"parameters", parameters}}}};
}

/// One request: checked and prepared on the worker, the model asked on the interface thread, the preset
/// written on the worker.
class PresetAiFunction::Run : public std::enable_shared_from_this<PresetAiFunction::Run> {
public:
    Run(PresetAiFunction &owner, Json data, Done done, Failed failed)
        : m_owner(owner), m_backend(owner.m_backend), m_data(std::move(data)), m_done(std::move(done)),
          m_failed(std::move(failed))
    {
    }

    void start()
    {
        std::weak_ptr<Run> weak = weak_from_this();
        m_backend.run<Json>([self = shared_from_this()] { return self->prepare(); },
                            [weak](Json) {
                                if (auto self = weak.lock())
                                    self->ask();
                            },
                            [weak](const BackendError &error) {
                                if (auto self = weak.lock())
                                    self->settle([self, error] { self->m_failed(error); });
                            });
    }

private:
    /// Worker thread: the caller, the model and the task; what the preset may name.
    Json prepare()
    {
        m_caller = m_backend.relationalCaller();
        if (m_caller.uid.empty())
            throw BackendError("unauthenticated", "sign in first");
        // Presets are the organisation's: only its coaches make them, and only for it.
        if (!m_caller.isCoach || !m_caller.organizationId)
            throw BackendError(backend::errorCodes::permissionDenied, "Only a coach of an organisation creates presets.");
        if (const auto organization = m_data.is_object() ? m_data.find("organizationId") : m_data.end();
            organization != m_data.end() && !organization->is_null() && *organization != Json(*m_caller.organizationId))
            throw BackendError(backend::errorCodes::permissionDenied, "The organisation is not the caller's.");
        m_endpoint = backend::ai::usableAiEndpoint(m_backend.configDir().toStdString());
        readTask();
        readVocabulary();
        return Json::object();
    }

    void readTask()
    {
        const Json task = m_data.is_object() ? m_data.value("task", Json()) : Json();
        const auto name = task.is_object() ? textOf(task, "name") : std::nullopt;
        if (!name)
            throw BackendError(backend::errorCodes::invalidArgument, "\"task\" needs a \"name\"");
        m_task = {{"name", *name}, {"progressions", Json::array()}};
        if (const auto description = textOf(task, "description"))
            m_task["description"] = *description;
        if (const auto progressions = task.find("progressions"); progressions != task.end() && progressions->is_array())
            for (const Json &progression : *progressions)
                if (progression.is_string() && !trimmed(progression.get<std::string>()).empty())
                    m_task["progressions"].push_back(trimmed(progression.get<std::string>()));
        // Only files this back end serves go to the model: an address from elsewhere could make a model with
        // web access fetch whatever the request names.
        const std::string media = m_backend.media().baseAddress();
        const auto ours = [&media](const std::optional<std::string> &address) {
            return address && !media.empty() && address->starts_with(media + "/");
        };
        if (const auto address = textOf(task, "attachmentUrl"); ours(address)) {
            m_task["attachmentUrl"] = *address;
            m_task["attachmentType"] = textOf(task, "attachmentType").value_or("file");
        }
    }

    /// The muscle and equipment names of the presets the caller sees: the catalogue's and the organisation's.
    void readVocabulary()
    {
        const Json answer = m_backend.relational().execute(m_caller, "ListPresets", Json::object());
        Json muscles = Json::array(), equipment = Json::array();
        for (const auto &[key, rows] : answer.items()) {
            if (!rows.is_array())
                continue;
            for (const Json &row : rows) {
                for (const char *list : {"muscleGroups", "secondaryMuscleGroups"})
                    for (const Json &name : row.value(list, Json::array()))
                        muscles.push_back(name);
                for (const char *list : {"equipment", "optionalEquipment"})
                    for (const Json &name : row.value(list, Json::array()))
                        equipment.push_back(name);
            }
        }
        m_muscles = vocabularyOf(muscles);
        m_equipment = vocabularyOf(equipment);
    }

    /// Interface thread.
    void ask()
    {
        if (m_settled)
            return;
        const Json body = {{"model", m_endpoint.modelFor(std::nullopt)},
                           {"messages", Json::array({{{"role", "system"}, {"content", instructionsFor(m_muscles, m_equipment)}},
                                                     {{"role", "user"}, {"content", questionFor(m_task)}}})},
                           {"tools", Json::array({toolDefinition()})},
                           {"tool_choice", {{"type", "function"}, {"function", {{"name", kTool}}}}}};
        std::weak_ptr<Run> weak = weak_from_this();
        m_pending = m_owner.m_client->complete(
            m_endpoint, body, m_owner.m_timeout,
            [weak](Json answer) {
                if (auto self = weak.lock())
                    self->answered(answer);
            },
            [weak](const BackendError &error) {
                if (auto self = weak.lock())
                    self->refuse(backend::ai::withoutSecret(error.what(), self->m_endpoint.apiKey));
            });
    }

    void answered(const Json &answer)
    {
        m_pending.reset();
        const auto described = description(answer);
        if (!described) {
            refuse("The model did not describe the exercise.");
            return;
        }
        std::weak_ptr<Run> weak = weak_from_this();
        m_backend.run<Json>([self = shared_from_this(), preset = *described] { return self->store(preset); },
                            [weak](Json answer) {
                                if (auto self = weak.lock())
                                    self->settle([self, answer] { self->m_done(answer); });
                            },
                            [weak](const BackendError &error) {
                                if (auto self = weak.lock())
                                    self->settle([self, error] { self->m_failed(error); });
                            });
    }

    /// The preset's variables from the model's tool call; none when it made none or left out a required text.
    std::optional<Json> description(const Json &answer) const
    {
        const Json choice = answer.value("choices", Json::array()).is_array() && !answer["choices"].empty()
                                ? answer["choices"][0]
                                : Json();
        const Json calls = choice.is_object() ? choice.value("message", Json::object()).value("tool_calls", Json()) : Json();
        if (!calls.is_array())
            return std::nullopt;
        Json arguments;
        for (const Json &call : calls) {
            const Json function = call.is_object() ? call.value("function", Json()) : Json();
            if (!function.is_object() || function.value("name", Json()) != kTool)
                continue;
            const Json raw = function.value("arguments", Json());
            arguments = raw.is_string() ? Json::parse(raw.get<std::string>(), nullptr, false) : raw;
            break;
        }
        if (!arguments.is_object())
            return std::nullopt;
        const auto name = textOf(arguments, "name");
        const auto text = textOf(arguments, "description");
        if (!name || !text)
            return std::nullopt;

        const std::string id = newId();
        Json preset = {{"id", id}, {"name", *name}, {"description", *text}, {"isAiGenerated", true}};
        for (const char *key : {"formCues", "instructions", "mainAbility"})
            if (const auto value = textOf(arguments, key))
                preset[key] = *value;
        for (const char *key : {"isWeighted", "isBilateral", "isStatic", "isPushing"})
            if (const auto value = arguments.find(key); value != arguments.end() && value->is_boolean())
                preset[key] = *value;
        for (const char *key : {"muscleGroups", "secondaryMuscleGroups"})
            if (const auto names = knownNames(arguments, key, m_muscles))
                preset[key] = *names;
        if (const auto names = knownNames(arguments, "equipment", m_equipment))
            preset["equipment"] = *names;
        preset["requiresEquipment"] = preset.contains("equipment");
        if (const auto behaviour = behaviourOf(arguments))
            preset["behavior"] = *behaviour;
        if (m_task["progressions"].empty())
            return preset;

        // The coach's progressions, in the coach's order: the model's text for each is found by name, else by place.
        const Json offered = arguments.value("progressions", Json::array()).is_array() ? arguments["progressions"] : Json::array();
        Json progressions = Json::array();
        for (size_t i = 0; i < m_task["progressions"].size(); ++i) {
            const std::string level = m_task["progressions"][i];
            Json match = i < offered.size() && offered[i].is_object() ? offered[i] : Json::object();
            for (const Json &candidate : offered)
                if (candidate.is_object() && textOf(candidate, "name")
                    && lowerCase(*textOf(candidate, "name")) == lowerCase(level))
                    match = candidate;
            Json progression = {{"id", newId()},       {"name", level},          {"isProgression", true},
                                {"parentPresetId", id}, {"isAiGenerated", true}, {"createdBy", m_caller.uid},
                                {"organizationId", *m_caller.organizationId}};
            for (const char *key : {"description", "formCues"})
                if (const auto value = textOf(match, key))
                    progression[key] = *value;
            for (const char *key : {"muscleGroups", "secondaryMuscleGroups", "equipment"})
                if (preset.contains(key))
                    progression[key] = preset[key];
            progressions.push_back(progression);
        }
        preset["progressions"] = progressions;
        preset["progressionCount"] = int64_t(progressions.size());
        return preset;
    }

    /// Worker thread: the preset, written as the caller's for the caller's organisation.
    Json store(Json preset)
    {
        std::string embedding = preset["name"].get<std::string>() + " " + preset["description"].get<std::string>();
        for (const char *key : {"muscleGroups", "equipment"})
            for (const Json &name : preset.value(key, Json::array()))
                embedding += " " + name.get<std::string>();
        preset["embeddingText"] = embedding;
        preset["createdBy"] = m_caller.uid;
        preset["organizationId"] = *m_caller.organizationId;
        if (m_task.contains("attachmentUrl")) {
            preset["previewUrl"] = m_task["attachmentUrl"];
            preset["previewType"] = m_task["attachmentType"];
        }
        m_backend.executeRelational("UpsertPreset", preset);
        return Json{{"success", true}, {"presetId", preset["id"]}};
    }

    /// The model failed or answered nothing usable: the request is answered, not failed, so that the App
    /// shows the reason on its task.
    void refuse(const std::string &error)
    {
        settle([self = shared_from_this(), error] { self->m_done(Json{{"success", false}, {"error", error}}); });
    }

    void settle(const std::function<void()> &outcome)
    {
        if (m_settled)
            return;
        m_settled = true;
        m_pending.reset();
        outcome();
        m_owner.m_runs.erase(shared_from_this());
    }

    PresetAiFunction &m_owner;
    BackendHost &m_backend;
    const Json m_data;
    Done m_done;
    Failed m_failed;
    std::shared_ptr<void> m_pending;
    bool m_settled = false;
    // Set by prepare on the worker before anything on the interface thread reads them.
    backend::dataconnect::RelationalCaller m_caller;
    backend::ai::AiEndpoint m_endpoint;
    Json m_task;
    Vocabulary m_muscles, m_equipment;
};

PresetAiFunction::PresetAiFunction(BackendHost &backend)
    : m_backend(backend), m_client(std::make_unique<backend::ai::ChatCompletionsClient>())
{
}

PresetAiFunction::~PresetAiFunction() = default;

void PresetAiFunction::call(const Json &data, Done done, Failed failed)
{
    auto run = std::make_shared<Run>(*this, data, std::move(done), std::move(failed));
    m_runs.insert(run);
    run->start();
}

} // namespace movara::host
