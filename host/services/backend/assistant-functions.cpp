// The assistant functions: a conversation with the configured language model per request, its tools, its
// task document and its log.
#include "host/services/backend/assistant-functions.h"

#include "host/services/backend/assistant-tools.h"
#include "host/services/backend/backend-host.h"

#include "backend/ai/ai-endpoint.h"
#include "backend/ai/chat-completions-client.h"
#include "backend/documents/document-path.h"
#include "backend/documents/document-store.h"

#include <QDateTime>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <map>

namespace movara::host {

using backend::BackendError;
using backend::Json;
using Clock = std::chrono::steady_clock;

namespace {

constexpr const char *kTasks = "AiAssistantTasks/";
constexpr const char *kLogs = "AiConversationLogs/";
/// The longest tool result a log keeps whole; longer ones are kept cut, so that a log stays one document.
constexpr size_t kLoggedResultLength = 4000;
/// The longest context the model is given.
constexpr size_t kContextLength = 60'000;

const std::map<std::string, AssistantKind> &kinds()
{
    static const std::map<std::string, AssistantKind> table = {{"aiAssistant", AssistantKind::general},
                                                               {"routineAIAssistant", AssistantKind::routine},
                                                               {"workoutAIAssistant", AssistantKind::workout},
                                                               {"personalProgramAssistant", AssistantKind::personalProgram}};
    return table;
}

const char *assistantName(AssistantKind kind)
{
    switch (kind) {
    case AssistantKind::routine: return "Routine Assistant";
    case AssistantKind::workout: return "Workout Assistant";
    case AssistantKind::personalProgram: return "Program Assistant";
    case AssistantKind::general: break;
    }
    return "Coaching Assistant";
}

/// Our own words to the model: what it is for, and how the App wants content named.
std::string systemText(AssistantKind kind)
{
    std::string role;
    switch (kind) {
    case AssistantKind::general:
        role = "You are the coaching assistant of Movara, a training and coaching app. You help coaches and athletes "
               "find exercises, build and change workouts (routines) and plan programs.";
        break;
    case AssistantKind::routine:
        role = "You are the workout builder of Movara, a training and coaching app. You help the user build and "
               "change the workout (routine) named in the context: find exercises, swap them, and adjust sets, "
               "repetitions and rests.";
        break;
    case AssistantKind::workout:
        role = "You are the workout assistant of Movara during a running workout, which the context gives as JSON. "
               "You answer questions about its exercises and form, and you change the running workout (log sets, "
               "swap, add or remove exercises, change sets, repetitions or weights) only through "
               "modify_active_workout, with the whole workout and your changes.";
        break;
    case AssistantKind::personalProgram:
        role = "You are the program assistant of Movara. The athlete's personal program and questionnaire are in "
               "the context. You change the program's settings only through generate_program, with the whole "
               "questionnaire and your changes; you do not make workouts outside the program.";
        break;
    }
    return role + " Look things up with the tools and never make up an id. Whenever you name an exercise, a "
                  "workout, a program or an article, write it as [exercise:ID], [workout:ID], [program:ID] or "
                  "[article:ID] with its real id: the app shows each as a card. Keep answers short and answer in "
                  "the user's language.";
}

std::string isoNow()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
}

int64_t nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

std::optional<std::string> optionalText(const Json &data, const char *key)
{
    const auto it = data.find(key);
    if (it == data.end() || !it->is_string() || it->get<std::string>().empty())
        return std::nullopt;
    return it->get<std::string>();
}

/// A tool result as a log keeps it.
Json loggedResult(const Json &result)
{
    const std::string text = result.dump();
    if (text.size() <= kLoggedResultLength)
        return result;
    return Json{{"cut", true}, {"start", text.substr(0, kLoggedResultLength)}};
}

std::string formattedCost(double usd)
{
    char text[32];
    std::snprintf(text, sizeof text, "$%.4f", usd);
    return text;
}

} // namespace

/// One request: the model's rounds, its tools and what they made, from the first question to the answer.
class AssistantFunctions::Run : public std::enable_shared_from_this<AssistantFunctions::Run> {
public:
    Run(AssistantFunctions &owner, std::string name, AssistantKind kind, Json data, Done done, Failed failed)
        : m_owner(owner), m_backend(owner.m_backend), m_name(std::move(name)), m_kind(kind), m_data(std::move(data)),
          m_done(std::move(done)), m_failed(std::move(failed))
    {
    }

    void start()
    {
        m_started = Clock::now();
        m_deadline = m_started + m_owner.m_timeout;
        m_timer.setSingleShot(true);
        std::weak_ptr<Run> weak = weak_from_this();
        QObject::connect(&m_timer, &QTimer::timeout, [weak] {
            if (auto self = weak.lock())
                self->fail(BackendError("deadline-exceeded", "The assistant did not answer in time."));
        });
        m_timer.start(m_owner.m_timeout);
        m_backend.run<Json>([self = shared_from_this()] { return self->prepare(); },
                            [weak](Json prepared) {
                                if (auto self = weak.lock())
                                    self->begin(std::move(prepared));
                            },
                            [weak](const BackendError &error) {
                                if (auto self = weak.lock())
                                    self->fail(error);
                            });
    }

private:
    /// Worker thread: checks the caller and the request, and opens the task document.
    Json prepare()
    {
        m_caller = m_backend.callerUid();
        if (m_caller.empty())
            throw BackendError("unauthenticated", "sign in first");
        m_endpoint = backend::ai::usableAiEndpoint(m_backend.configDir().toStdString());
        if (!m_data.is_object() || !m_data.contains("message") || !m_data["message"].is_string())
            throw BackendError(backend::errorCodes::invalidArgument, "\"message\" is needed as a text");
        m_taskId = optionalText(m_data, "taskId");
        m_conversationId = optionalText(m_data, "conversationId");
        // The ids name documents: checked before anything is read or written.
        if (m_taskId)
            backend::DocumentPath::checkSegment(*m_taskId);
        if (m_conversationId)
            backend::DocumentPath::checkSegment(*m_conversationId);
        const auto caller = m_backend.relationalCaller();
        if (const auto organization = optionalText(m_data, "organizationId"); organization && organization != caller.organizationId)
            throw BackendError(backend::errorCodes::permissionDenied, "The organisation is not the caller's.");
        m_organizationId = caller.organizationId;
        if (const auto client = optionalText(m_data, "clientId"))
            m_clientProfile = clientProfile(*client, caller);
        // A task id is the caller's choice: another user's task is never written over.
        if (m_taskId)
            m_backend.requireTaskOf(m_caller, kTasks + *m_taskId);
        if (m_conversationId) {
            if (const auto log = m_backend.documents().getAsServer(kLogs + *m_conversationId);
                log && log->data.value("userId", Json()) != Json(m_caller))
                throw BackendError(backend::errorCodes::permissionDenied, "The conversation is another user's.");
        }
        writeStatus("Thinking...");
        return Json::object();
    }

    /// Interface thread: the model's messages, then its first round.
    void begin(Json)
    {
        if (m_settled)
            return;
        m_messages = Json::array();
        m_messages.push_back({{"role", "system"}, {"content", systemText(m_kind)}});
        if (const std::string context = contextText(); !context.empty())
            m_messages.push_back({{"role", "system"}, {"content", "Context:\n" + context}});
        if (!m_clientProfile.is_null())
            m_messages.push_back({{"role", "system"},
                                  {"content", "The messages refer to this client of the coach:\n" + m_clientProfile.dump()}});
        m_history = Json::array();
        // The history is the server's own: only the turns it makes are taken back, never a system text.
        if (const auto history = m_data.find("conversationHistory"); history != m_data.end() && history->is_array())
            for (const Json &turn : *history)
                if (turn.is_object() && turn.contains("role") && turn["role"].is_string()
                    && turn["role"] != "system")
                    m_history.push_back(turn);
        for (const Json &turn : m_history)
            m_messages.push_back(turn);
        const Json question = {{"role", "user"}, {"content", m_data["message"]}};
        m_messages.push_back(question);
        m_history.push_back(question);
        m_model = m_endpoint.modelFor(optionalText(m_data, "provider"));
        ask();
    }

    /// Worker thread: the profile of the client a coach asks about, as the model is given it; only a coach of
    /// the client's organisation or an administrator is given one.
    Json clientProfile(const std::string &clientId, const backend::dataconnect::RelationalCaller &caller)
    {
        backend::DocumentPath::checkSegment(clientId);
        const auto client = m_backend.documents().getAsServer("Users/" + clientId);
        const Json organization = client ? client->data.value("organizationId", Json()) : Json();
        const bool coachesClient = caller.isCoach && caller.organizationId && organization == Json(*caller.organizationId);
        if (!client || !(coachesClient || caller.isAdmin))
            throw BackendError(backend::errorCodes::permissionDenied, "The client is not one of the caller's.");
        Json profile = {{"uid", clientId}};
        for (const char *key : {"username", "age", "gender", "weight", "height", "heightInch", "experienceLevel",
                                "signupDate", "isArchived"})
            if (const auto value = client->data.find(key); value != client->data.end() && !value->is_null())
                profile[key] = *value;
        // The stored number means nothing to a model on its own.
        if (const auto gender = profile.find("gender"); gender != profile.end() && gender->is_number())
            *gender = gender->get<double>() != 0 ? "female" : "male";
        return profile;
    }

    /// The context the App sent, and for the program assistant the program it is about.
    std::string contextText()
    {
        std::string text;
        if (const auto context = m_data.find("context"); context != m_data.end() && !context->is_null()) {
            text = context->is_string() ? context->get<std::string>() : context->dump();
            try {
                m_context = Json::parse(text);
            } catch (const std::exception &) {
                m_context = Json();
            }
        }
        if (m_kind == AssistantKind::personalProgram) {
            Json program = Json::object();
            for (const char *key : {"questionnaire", "currentSchedule", "previousQuestionnaire"})
                if (const auto value = m_data.find(key); value != m_data.end() && !value->is_null())
                    program[key] = *value;
            m_context = program;
            text += (text.empty() ? "" : "\n") + program.dump();
        }
        return text.substr(0, kContextLength);
    }

    void ask()
    {
        const int round = int(m_iterations.size());
        Json body = {{"model", m_model}, {"messages", m_messages}};
        // The last round is offered no tools, so that the model has to answer.
        if (round < kMostRounds - 1)
            body["tools"] = AssistantTools::definitions(m_kind);
        const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(m_deadline - Clock::now());
        m_roundStarted = Clock::now();
        std::weak_ptr<Run> weak = weak_from_this();
        m_pending = m_owner.m_client->complete(
            m_endpoint, body, remaining,
            [weak](Json answer) {
                if (auto self = weak.lock())
                    self->answered(std::move(answer));
            },
            [weak](const BackendError &error) {
                if (auto self = weak.lock())
                    self->fail(error);
            });
    }

    void answered(Json answer)
    {
        m_pending.reset();
        if (m_settled)
            return;
        const Json choice = answer["choices"][0];
        const Json message = choice.is_object() ? choice.value("message", Json::object()) : Json::object();
        const Json content = message.value("content", Json());
        const std::string text = content.is_string() ? content.get<std::string>() : "";
        const Json calls = message.value("tool_calls", Json::array());
        const Json usage = answer.value("usage", Json::object());
        const int64_t in = usage.is_object() ? usage.value("prompt_tokens", int64_t(0)) : 0;
        const int64_t out = usage.is_object() ? usage.value("completion_tokens", int64_t(0)) : 0;
        m_inputTokens += in;
        m_outputTokens += out;

        Json iteration = {{"index", m_iterations.size()},
                          {"toolCalls", Json::array()},
                          {"llmResponse", Json::array()},
                          {"usage", {{"inputTokens", in}, {"outputTokens", out}}},
                          {"durationMs", elapsedMs(m_roundStarted)}};
        if (!text.empty())
            iteration["llmResponse"].push_back({{"type", "text"}, {"text", text}});
        m_calls = Json::array();
        if (calls.is_array())
            for (const Json &call : calls)
                if (call.is_object() && call.contains("function") && call["function"].is_object()) {
                    m_calls.push_back(call);
                    iteration["llmResponse"].push_back(
                        {{"type", "tool_use"}, {"name", call["function"].value("name", Json(""))}, {"input", argumentsOf(call)}});
                }
        m_iterations.push_back(iteration);

        if (m_calls.empty() || int(m_iterations.size()) >= kMostRounds) {
            const Json turn = {{"role", "assistant"}, {"content", text}};
            m_history.push_back(turn);
            finish(text);
            return;
        }
        const Json turn = {{"role", "assistant"}, {"content", content.is_string() ? content : Json()}, {"tool_calls", m_calls}};
        m_messages.push_back(turn);
        m_history.push_back(turn);
        runTool(0);
    }

    static Json argumentsOf(const Json &call)
    {
        const Json arguments = call["function"].value("arguments", Json());
        if (arguments.is_object())
            return arguments;
        if (!arguments.is_string())
            return Json::object();
        try {
            return Json::parse(arguments.get<std::string>());
        } catch (const std::exception &) {
            return arguments;
        }
    }

    void runTool(size_t index)
    {
        if (m_settled)
            return;
        if (index >= m_calls.size()) {
            ask();
            return;
        }
        const Json call = m_calls[index];
        const std::string name = call["function"].value("name", Json("")).is_string()
                                     ? call["function"].value("name", Json("")).get<std::string>()
                                     : "";
        const Json input = argumentsOf(call);
        const auto started = Clock::now();
        std::weak_ptr<Run> weak = weak_from_this();
        auto tools = std::make_shared<AssistantTools>(m_backend, m_caller, m_kind, m_context);
        m_backend.run<Json>(
            [self = shared_from_this(), tools, name, input]() {
                self->writeStatus(AssistantTools::stepText(name));
                const ToolOutcome outcome = tools->run(name, input);
                return Json{{"forModel", outcome.forModel}, {"resultEntries", outcome.resultEntries}};
            },
            [weak, call, name, input, started, index](Json outcome) {
                auto self = weak.lock();
                if (!self || self->m_settled)
                    return;
                for (const auto &[key, value] : outcome["resultEntries"].items())
                    // The first snapshot of a request is what undo brings back.
                    if (!key.ends_with("_before") || !self->m_result.contains(key))
                        self->m_result[key] = value;
                self->m_iterations.back()["toolCalls"].push_back({{"name", name},
                                                                   {"input", input},
                                                                   {"result", loggedResult(outcome["forModel"])},
                                                                   {"durationMs", elapsedMs(started)}});
                self->m_toolCalls.push_back({{"name", name}, {"input", input}});
                const Json turn = {{"role", "tool"},
                                   {"tool_call_id", call.value("id", Json(""))},
                                   {"content", outcome["forModel"].dump()}};
                self->m_messages.push_back(turn);
                self->m_history.push_back(turn);
                self->runTool(index + 1);
            },
            [weak](const BackendError &error) {
                if (auto self = weak.lock())
                    self->fail(error);
            });
    }

    std::optional<Json> cost() const
    {
        if (!m_endpoint.inputPricePerMillion && !m_endpoint.outputPricePerMillion)
            return std::nullopt;
        const double usd = double(m_inputTokens) / 1e6 * m_endpoint.inputPricePerMillion.value_or(0)
                           + double(m_outputTokens) / 1e6 * m_endpoint.outputPricePerMillion.value_or(0);
        return Json{{"totalUSD", usd}, {"formatted", formattedCost(usd)}};
    }

    void finish(const std::string &text)
    {
        Json answer = {{"message", text},
                       {"conversationHistory", m_history},
                       {"toolCalls", m_toolCalls},
                       {"usage", {{"inputTokens", m_inputTokens}, {"outputTokens", m_outputTokens},
                                  {"totalTokens", m_inputTokens + m_outputTokens}}},
                       {"durationMs", elapsedMs(m_started)}};
        if (const auto priced = cost())
            answer["cost"] = *priced;
        if (!m_result.empty())
            answer["result"] = m_result;
        std::weak_ptr<Run> weak = weak_from_this();
        m_backend.run<Json>(
            [self = shared_from_this(), answer]() {
                self->writeStatus("success", answer.value("durationMs", Json()),
                                  answer.contains("cost") ? answer["cost"]["formatted"] : Json());
                self->writeLog("completed", std::nullopt, answer.value("durationMs", Json()));
                return answer;
            },
            [weak](Json answer) {
                if (auto self = weak.lock())
                    self->settle([self, answer] { self->m_done(answer); });
            },
            [weak](const BackendError &error) {
                if (auto self = weak.lock())
                    self->settle([self, error] { self->m_failed(error); });
            });
    }

    /// Ends the request with the error; the task document and the log say so first, so that nobody
    /// following the task waits on it.
    void fail(const BackendError &error)
    {
        if (m_settled || m_failing)
            return;
        m_failing = true;
        m_pending.reset();
        const BackendError passed(error.code(), backend::ai::withoutSecret(error.what(), m_endpoint.apiKey));
        std::weak_ptr<Run> weak = weak_from_this();
        const auto failed = [weak, passed](auto &&...) {
            if (auto self = weak.lock())
                self->settle([self, passed] { self->m_failed(passed); });
        };
        // On the worker, after whatever step still runs there: a task that was opened is closed as failed.
        m_backend.run<Json>(
            [self = shared_from_this(), passed]() {
                if (!self->m_opened)
                    return Json();
                const Json took(elapsedMs(self->m_started));
                self->writeStatus("error", took, Json());
                self->writeLog("error", std::string(passed.what()), took);
                return Json();
            },
            failed, failed);
    }

    void settle(std::function<void()> outcome)
    {
        if (m_settled)
            return;
        m_settled = true;
        m_timer.stop();
        m_pending.reset();
        outcome();
        m_owner.m_runs.erase(shared_from_this());
    }

    /// Worker thread.
    void writeStatus(const std::string &status, const Json &durationMs = Json(), const Json &formattedCost = Json())
    {
        if (!m_taskId)
            return;
        Json fields = {{"uid", m_caller}, {"type", m_name}, {"status", status}, {"updatedAt", nowMs()}};
        if (!m_opened)
            fields["createdAt"] = nowMs();
        if (!durationMs.is_null())
            fields["durationMs"] = durationMs;
        if (!formattedCost.is_null())
            fields["cost"] = formattedCost;
        m_backend.documents().commitAsServer({{backend::DocumentWrite::Kind::set, kTasks + *m_taskId, fields, true}});
        m_opened = true;
    }

    /// Worker thread: the turn added to the conversation's log.
    void writeLog(const std::string &status, const std::optional<std::string> &error, const Json &durationMs)
    {
        if (!m_conversationId)
            return;
        const std::string path = kLogs + *m_conversationId;
        const auto stored = m_backend.documents().getAsServer(path);
        Json turns = stored ? stored->data.value("turns", Json::array()) : Json::array();
        if (!turns.is_array())
            turns = Json::array();
        Json turn = {{"userMessage", m_data.value("message", Json(""))},
                     {"timestamp", isoNow()},
                     {"iterations", m_iterations},
                     {"status", status},
                     {"durationMs", durationMs}};
        if (const auto priced = cost())
            turn["cost"] = *priced;
        if (error)
            turn["error"] = *error;
        turns.push_back(turn);
        Json log = {{"assistantName", assistantName(m_kind)},
                    {"provider", optionalText(m_data, "provider").value_or("geminiFlash")},
                    {"model", m_model.empty() ? m_endpoint.modelFor(std::nullopt) : m_model},
                    {"userId", m_caller},
                    {"createdAt", stored ? stored->data.value("createdAt", Json(nowMs())) : Json(nowMs())},
                    {"updatedAt", nowMs()},
                    {"turns", turns}};
        if (m_organizationId)
            log["organizationId"] = *m_organizationId;
        m_backend.documents().commitAsServer({{backend::DocumentWrite::Kind::set, path, log, false}});
    }

    static int64_t elapsedMs(Clock::time_point since)
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count();
    }

    AssistantFunctions &m_owner;
    BackendHost &m_backend;
    const std::string m_name;
    const AssistantKind m_kind;
    const Json m_data;
    Done m_done;
    Failed m_failed;
    QTimer m_timer;
    Clock::time_point m_started, m_deadline, m_roundStarted;
    std::shared_ptr<void> m_pending;
    bool m_settled = false;
    bool m_failing = false;
    // Set by prepare on the worker before anything on the interface thread reads them.
    std::string m_caller;
    backend::ai::AiEndpoint m_endpoint;
    std::optional<std::string> m_taskId, m_conversationId, m_organizationId;
    Json m_clientProfile;
    bool m_opened = false;
    // Interface thread, and read by the worker steps it starts (one at a time).
    std::string m_model;
    Json m_context;
    Json m_messages, m_history;
    Json m_calls = Json::array();
    Json m_iterations = Json::array();
    Json m_toolCalls = Json::array();
    Json m_result = Json::object();
    int64_t m_inputTokens = 0, m_outputTokens = 0;
};

AssistantFunctions::AssistantFunctions(BackendHost &backend)
    : m_backend(backend), m_client(std::make_unique<backend::ai::ChatCompletionsClient>())
{
}

AssistantFunctions::~AssistantFunctions() = default;

bool AssistantFunctions::handles(const std::string &name)
{
    return kinds().contains(name);
}

std::vector<std::string> AssistantFunctions::names()
{
    std::vector<std::string> names;
    for (const auto &[name, kind] : kinds())
        names.push_back(name);
    return names;
}

void AssistantFunctions::call(const std::string &name, const Json &data, Done done, Failed failed)
{
    const auto kind = kinds().find(name);
    if (kind == kinds().end()) {
        failed(BackendError(backend::errorCodes::notFound, "No assistant " + name));
        return;
    }
    auto run = std::make_shared<Run>(*this, name, kind->second, data, std::move(done), std::move(failed));
    m_runs.insert(run);
    run->start();
}

} // namespace movara::host
