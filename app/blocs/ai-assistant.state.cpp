#include "blocs/ai-assistant.state.h"

#include "blocs/ai-assistant.mentions.h"

#include "api/firestore/_base.h"
#include "api/functions.h"
#include "models/ai-assistant-response.model.h"
#include "models/content/program/program.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-routine.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/schedule/sequential-schedule.model.h"
#include "models/services/model-services.h"
#include "models/tutor.model.h"
#include "models/user.model.h"
#include "sdk/document-database.h"
#include "utils/debug-print.h"
#include "utils/logging.h"
#include "utils/preferences.interface.h"
#include "utils/when-done.h"

#include <QDateTime>
#include <QPromise>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <set>

namespace movara {

namespace {

constexpr const char *kResourceExhausted = "resource-exhausted";

std::string newUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

ChatMessage::LocalTime localNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    return ChatMessage::LocalTime(std::chrono::milliseconds(now.toMSecsSinceEpoch() + int64_t(now.offsetFromUtc()) * 1000));
}

template <typename Id> std::string orId(const Id &id, const std::string &fallback)
{
    if constexpr (std::is_same_v<Id, std::string>)
        return id.empty() ? fallback : id;
    else
        return id && !id->empty() ? *id : fallback;
}

std::string compact(const Json &json)
{
    return json.dump();
}

/// The description of a mention's content, from its payload; none when it carries none of its kind.
std::optional<std::string> describedContent(const TaggableContent &content)
{
    const auto *payload = &content.data;
    const auto of = [payload]<typename T>(T *) -> const T * {
        const auto *held = std::get_if<std::shared_ptr<const T>>(payload);
        return held && *held ? held->get() : nullptr;
    };
    switch (content.type) {
    case ContentType::routine:
        if (const Routine *routine = of((Routine *)nullptr))
            return compact(Json{{"type", "routine"}, {"routineId", orId(routine->id, content.id)}, {"name", routine->name}});
        break;
    case ContentType::program:
        if (const Program *program = of((Program *)nullptr))
            return compact(program->toJson());
        break;
    case ContentType::schedule:
        if (const SequentialSchedule *schedule = of((SequentialSchedule *)nullptr))
            return compact(Json{{"type", "program"},
                                {"programId", schedule->id.value_or(content.id)},
                                {"name", schedule->title.value_or("Unknown")}});
        break;
    case ContentType::user:
        if (const User *user = of((User *)nullptr))
            return compact(Json{{"type", "user"},
                                {"userId", user->uid},
                                {"name", user->username ? *user->username : user->email.value_or("Unknown")}});
        break;
    case ContentType::preset:
        if (const ExercisePreset *preset = of((ExercisePreset *)nullptr))
            return compact(Json{{"type", "exercise"}, {"exerciseId", orId(preset->id, content.id)}, {"name", preset->name}});
        break;
    case ContentType::exercise:
        if (const ExerciseRoutine *exercise = of((ExerciseRoutine *)nullptr))
            return "Exercise Template id: " + exercise->exerciseTemplateId.value_or(orId(exercise->id, content.id))
                   + " Exercise name: " + exercise->name + " (pass exerciseTemplateId! as id)";
        break;
    case ContentType::prescription:
        if (const ExerciseBehavior *behavior = of((ExerciseBehavior *)nullptr))
            return "Predefined Prescription: " + compact(behavior->toJsonForAI()) + " (Use these values in exercises)";
        break;
    case ContentType::tutor:
        if (const Tutor *lecture = of((Tutor *)nullptr))
            return compact(Json{{"type", "lecture"}, {"lectureId", lecture->id.value_or(content.id)},
                                {"name", lecture->title.value_or("Unknown")}});
        break;
    default:
        break;
    }
    return std::nullopt;
}

bool describable(ContentType type)
{
    switch (type) {
    case ContentType::routine:
    case ContentType::program:
    case ContentType::schedule:
    case ContentType::user:
    case ContentType::preset:
    case ContentType::exercise:
    case ContentType::prescription:
    case ContentType::tutor:
        return true;
    default:
        return false;
    }
}

bool hasPayload(const TaggableContent &content)
{
    return !std::holds_alternative<std::monostate>(content.data);
}

/// What a mention shows after its "@"; the search title when the content carries nothing to name it by.
std::string displayText(const TaggableContent &content)
{
    try {
        return content.userText();
    } catch (const std::exception &) {
        return content.title;
    }
}

/// The ids of one kind of reference ("[exercise:id]") in the order of the text, each once; an id that
/// cannot name a document is passed over with a warning.
std::vector<std::string> referencedIds(const std::string &text, const std::string &kind)
{
    std::vector<std::string> ids;
    std::set<std::string> seen;
    const std::string opening = "[" + kind + ":";
    for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1)) {
        const size_t start = at + opening.size();
        const size_t end = text.find(']', start);
        if (end == std::string::npos)
            break;
        const std::string id = text.substr(start, end - start);
        if (id.empty() || !seen.insert(id).second)
            continue;
        try {
            firestore::pathSegment(id);
        } catch (const std::exception &) {
            log().warning("Ignoring the " + kind + " reference of an answer that names no document: " + id);
            continue;
        }
        ids.push_back(id);
    }
    return ids;
}

/// Runs the steps one after the other, each once the previous one settled; a failed step is logged and
/// the next one runs all the same.
void runInTurn(QObject *receiver, std::shared_ptr<std::vector<std::function<QFuture<void>()>>> steps, size_t index,
               std::shared_ptr<QPromise<void>> done)
{
    if (index >= steps->size()) {
        done->finish();
        return;
    }
    QFuture<void> step = failedOnThrow([&] { return (*steps)[index](); });
    const auto next = [receiver, steps, index, done] { runInTurn(receiver, steps, index + 1, done); };
    whenDone(receiver, step, next, [next](const std::exception &) { next(); });
}

} // namespace

const char *llmProviderName(LLMProvider provider)
{
    return provider == LLMProvider::geminiPro ? "geminiPro" : "geminiFlash";
}

LLMProvider llmProviderFromName(const std::string &name)
{
    return name == "geminiPro" ? LLMProvider::geminiPro : LLMProvider::geminiFlash;
}

/// One running request, from the user's message to the answer or the error message.
struct AIAssistantState::Request {
    std::string text;
    SendOptions options;
    std::string taskId;
    std::optional<std::string> context;
    std::string message;
    std::unique_ptr<ListenerRegistration> listener;
    QTimer deadline;
    std::shared_ptr<QPromise<void>> promise = std::make_shared<QPromise<void>>();
    bool ended = false;
};

AIAssistantState::AIAssistantState(AIAssistantStates &table, Options options, QObject *parent)
    : QObject(parent), m_table(table), m_instanceId(std::move(options.instanceId)),
      m_title(options.title.value_or(services::text("app.aiAssistant.defaultTitle"))),
      m_welcomeMessage(options.welcomeMessage.value_or(services::text("app.aiAssistant.defaultWelcome"))),
      m_callFunction(std::move(options.callFunction)), m_conversationId(newUuid())
{
    addWelcomeMessage();
    loadProviderFromPrefs();
}

AIAssistantState::~AIAssistantState()
{
    if (m_request) {
        // A page waiting on the request learns that it ends with the conversation.
        m_request->ended = true;
        m_request->listener.reset();
        m_request->promise->finish();
    }
}

AIAssistantState &AIAssistantState::instance(const Options &options)
{
    return AIAssistantStates::get().instance(options);
}

AIAssistantState &AIAssistantState::instance()
{
    return instance(Options{});
}

QFuture<void> AIAssistantState::sendMessage(const std::string &text)
{
    return sendMessage(text, SendOptions{});
}

std::string AIAssistantState::workoutWelcomeMessage()
{
    return services::text("app.aiAssistant.workoutWelcome");
}

std::string AIAssistantState::programWelcomeMessage()
{
    return services::text("app.aiAssistant.programWelcome");
}

std::string AIAssistantState::routineWelcomeMessage()
{
    return services::text("app.aiAssistant.routineWelcome");
}

std::vector<ChatMessage> AIAssistantState::messages() const
{
    std::vector<ChatMessage> copy;
    copy.reserve(m_messages.size());
    for (const auto &message : m_messages)
        copy.push_back(*message);
    return copy;
}

void AIAssistantState::setSelectedProvider(LLMProvider provider)
{
    m_selectedProvider = provider;
    emit providerChanged(provider);
    IPreferences *preferences = m_table.services().preferences;
    if (!preferences)
        return;
    whenDone(this, failedOnThrow([&] { return preferences->set(kProviderKey, std::string(llmProviderName(provider))); }),
             [] {}, [](const std::exception &error) {
                 debugPrint(std::string("Error saving LLM provider preference: ") + error.what());
             });
}

void AIAssistantState::loadProviderFromPrefs()
{
    IPreferences *preferences = m_table.services().preferences;
    if (!preferences)
        return;
    whenDone(
        this, failedOnThrow([&] { return preferences->getAll(); }),
        [this](const PreferenceMap &values) {
            const auto stored = values.find(kProviderKey);
            if (stored == values.end())
                return;
            const auto *name = std::get_if<std::string>(&stored->second);
            m_selectedProvider = llmProviderFromName(name ? *name : std::string());
            emit providerChanged(m_selectedProvider);
        },
        [](const std::exception &error) { debugPrint(std::string("Error loading LLM provider preference: ") + error.what()); });
}

void AIAssistantState::addWelcomeMessage()
{
    auto welcome = std::make_shared<ChatMessage>();
    welcome->text = m_welcomeMessage;
    welcome->timestamp = localNow();
    m_messages.push_back(std::move(welcome));
    emit messagesChanged();
}

void AIAssistantState::addErrorMessage(const std::string &text, std::optional<std::string> errorCode)
{
    auto error = std::make_shared<ChatMessage>();
    error->text = text;
    error->isError = true;
    error->errorCode = std::move(errorCode);
    error->timestamp = localNow();
    m_messages.push_back(std::move(error));
}

void AIAssistantState::setLoading(bool loading)
{
    m_isLoading = loading;
    emit loadingChanged(loading);
}

void AIAssistantState::setProgressText(std::optional<std::string> text)
{
    m_progressText = std::move(text);
    emit progressTextChanged();
}

bool AIAssistantState::isCurrent(const std::shared_ptr<Request> &request) const
{
    return request && request == m_request && !request->ended;
}

QFuture<void> AIAssistantState::sendMessage(const std::string &text, SendOptions options)
{
    const std::string trimmed = QString::fromStdString(text).trimmed().toStdString();
    if (trimmed.empty() || m_isLoading)
        return QtFuture::makeReadyFuture();
    auto question = std::make_shared<ChatMessage>();
    question->text = trimmed;
    question->isUser = true;
    question->timestamp = localNow();
    m_messages.push_back(std::move(question));
    setLoading(true);
    emit messagesChanged();

    auto request = std::make_shared<Request>();
    request->text = trimmed;
    request->options = std::move(options);
    request->taskId = newUuid();
    request->promise->start();
    m_request = request;
    QFuture<void> settled = request->promise->future();

    const auto now = std::chrono::system_clock::now();
    m_requestStartedAt = now;
    m_statusUpdatedAt = now;
    setProgressText(services::text("app.aiAssistant.thinking"));

    // Whatever the request waits on (the context, a mention, the server, a cache), it ends by this time.
    request->deadline.setSingleShot(true);
    std::weak_ptr<Request> weak = request;
    connect(&request->deadline, &QTimer::timeout, this, [this, weak] {
        if (auto late = weak.lock(); late && isCurrent(late))
            failRequest(late, std::make_exception_ptr(std::runtime_error("The assistant did not answer in time")));
    });
    request->deadline.start(m_table.services().requestTimeout);

    if (const auto &listen = m_table.services().listenTask) {
        try {
            request->listener = listen(request->taskId, [this, weak](const Json &data) {
                auto current = weak.lock();
                if (!current || !isCurrent(current))
                    return;
                debugPrint("Task status: " + data.dump());
                const auto status = data.find("status");
                if (status == data.end() || !status->is_string())
                    return;
                m_statusUpdatedAt = std::chrono::system_clock::now();
                setProgressText(status->get<std::string>());
            });
        } catch (const std::exception &error) {
            debugPrint(std::string("Error listening to task: ") + error.what());
        }
    }
    requestContext(request);
    return settled;
}

void AIAssistantState::requestContext(const std::shared_ptr<Request> &request)
{
    if (!m_contextProvider) {
        requestMessageText(request);
        return;
    }
    const auto missing = [this, request](const char *reason) {
        m_table.services().logEvent("AI Assistant Context Missing", Json{{"instanceId", m_instanceId}, {"reason", reason}});
    };
    whenDone(
        this, failedOnThrow([&] { return m_contextProvider(); }),
        [this, request, missing](const std::string &context) {
            if (!isCurrent(request))
                return;
            if (context.empty()) {
                log().warning("AI assistant (" + m_instanceId + "): app state context is empty — sending without context");
                missing("empty");
            } else {
                request->context = context;
            }
            requestMessageText(request);
        },
        [this, request, missing](const std::exception &error) {
            if (!isCurrent(request))
                return;
            services::logSevere("AI assistant (" + m_instanceId + "): failed to get app state context — sending without context",
                                error.what());
            missing("exception");
            requestMessageText(request);
        });
}

void AIAssistantState::requestMessageText(const std::shared_ptr<Request> &request)
{
    if (request->options.taggedContent.empty()) {
        request->message = request->text;
        callServer(request);
        return;
    }
    whenDone(
        this, substituteTaggedContent(request->text, request->options.taggedContent),
        [this, request](const std::string &message) {
            if (!isCurrent(request))
                return;
            request->message = message;
            callServer(request);
        },
        [this, request](const std::exception &) {
            if (!isCurrent(request))
                return;
            request->message = request->text;
            callServer(request);
        });
}

void AIAssistantState::callServer(const std::shared_ptr<Request> &request)
{
    const auto &services = m_table.services();
    const std::optional<std::string> organizationId = services.organizationId();
    if (services.isCoachingPlatform() && !organizationId) {
        failRequest(request, std::make_exception_ptr(std::runtime_error("Organization must be selected to use AI assistant")));
        return;
    }
    functions::AssistantRequest call;
    call.message = request->message;
    call.conversationHistory = m_conversationHistory;
    call.organizationId = organizationId;
    call.clientId = request->options.clientId;
    call.provider = llmProviderName(m_selectedProvider);
    if (request->context)
        call.context = Json(*request->context);
    if (request->options.images && !request->options.images->empty())
        call.images = request->options.images;
    call.taskId = request->taskId;
    call.conversationId = m_conversationId;
    const CallFunction &function = m_callFunction ? m_callFunction : services.callAIAssistant;
    whenDone(
        this, failedOnThrow([&] {
            if (!function)
                throw std::logic_error("no assistant function is installed");
            return function(call);
        }),
        [this, request](AIAssistantResponse response) {
            if (isCurrent(request))
                answered(request, std::move(response));
        },
        [this, request](const std::exception &) {
            if (isCurrent(request))
                failRequest(request, std::current_exception());
        });
}

void AIAssistantState::answered(const std::shared_ptr<Request> &request, AIAssistantResponse response)
{
    m_conversationHistory = response.conversationHistory;
    debugPrint("AI Response: " + response.message);
    debugPrint("Tool calls: " + std::to_string(response.toolCalls.size()));
    debugPrint("Usage: " + (response.usage ? response.usage->toJson().dump() : std::string("null")));
    debugPrint("Duration: " + (response.durationMs ? std::to_string(*response.durationMs) : std::string("null")) + "ms");
    debugPrint("Cost: " + (response.cost ? response.cost->formatted.value_or("") : std::string("null")));
    auto shared = std::make_shared<AIAssistantResponse>(std::move(response));
    whenDone(
        this, processMessageResult(shared->message, request->options.clientId),
        [this, request, shared] {
            if (!isCurrent(request))
                return;
            auto answer = std::make_shared<ChatMessage>(ChatMessage::fromResponse(*shared, localNow()));
            m_messages.push_back(answer);
            if (answer->undoSnapshotKey == "update_workout_before")
                for (auto it = m_messages.begin(); it + 1 != m_messages.end(); ++it)
                    if ((*it)->undoSnapshotKey == "update_workout_before")
                        (*it)->undoSnapshot.reset();
            if (m_onAssistantMessage)
                m_onAssistantMessage(*answer);
            m_requestStartedAt.reset();
            m_statusUpdatedAt.reset();
            setProgressText(std::nullopt);
            emit messagesChanged();
            endRequest(request);
        },
        [this, request](const std::exception &) {
            if (isCurrent(request))
                failRequest(request, std::current_exception());
        });
}

void AIAssistantState::failRequest(const std::shared_ptr<Request> &request, std::exception_ptr failure)
{
    m_requestStartedAt.reset();
    m_statusUpdatedAt.reset();
    setProgressText(std::nullopt);
    std::string what = "unknown failure";
    std::optional<std::string> code;
    try {
        std::rethrow_exception(failure);
    } catch (const embedding::PlatformException &error) {
        what = error.what();
        code = error.code();
    } catch (const std::exception &error) {
        what = error.what();
    } catch (...) {
    }
    debugPrint("Error in AI Assistant V2: " + what);
    services::logSevere("Error in AI Assistant V2", what);
    if (code == kResourceExhausted)
        addErrorMessage(services::text("app.aiAssistant.errorOutOfUsage"), std::string(kResourceExhausted));
    else
        addErrorMessage(services::text("app.aiAssistant.errorGeneric"));
    if (request->options.shouldRethrow)
        request->promise->setException(failure);
    endRequest(request);
}

void AIAssistantState::endRequest(const std::shared_ptr<Request> &request)
{
    request->ended = true;
    request->deadline.stop();
    if (request->listener) {
        request->listener->cancel();
        request->listener.reset();
    }
    if (m_request == request)
        m_request.reset();
    setLoading(false);
    emit messagesChanged();
    // The failure, when passed on, was set before.
    QMetaObject::invokeMethod(this, [request] { request->promise->finish(); }, Qt::QueuedConnection);
}

QFuture<void> AIAssistantState::processMessageResult(const std::string &text, const std::optional<std::string> &clientId)
{
    const auto &services = m_table.services();
    auto steps = std::make_shared<std::vector<std::function<QFuture<void>()>>>();
    for (const std::string &id : referencedIds(text, "exercise")) {
        if (!services.refreshExercise)
            break;
        steps->push_back([&services, id] {
            debugPrint("Refreshing exercise from message: " + id);
            QFuture<void> refresh = services.refreshExercise(id);
            return refresh
                .onFailed([id](const std::exception &error) {
                    log().warning("Error refreshing exercise " + id + ": " + error.what());
                })
                .then([&services] { services.exercisesRefreshed(); });
        });
    }
    auto refreshedWorkout = std::make_shared<bool>(false);
    for (const std::string &id : referencedIds(text, "workout")) {
        if (!services.refreshWorkout)
            break;
        steps->push_back([&services, id, refreshedWorkout] {
            debugPrint("Refreshing workout from message: " + id);
            return services.refreshWorkout(id)
                .then([refreshedWorkout] { *refreshedWorkout = true; })
                .onFailed([id](const std::exception &error) {
                    log().warning("Error refreshing workout " + id + ": " + error.what());
                });
        });
    }
    steps->push_back([&services, refreshedWorkout] {
        if (*refreshedWorkout)
            services.workoutsRefreshed();
        return QtFuture::makeReadyFuture();
    });
    for (const std::string &id : referencedIds(text, "program")) {
        if (!services.refreshProgram)
            break;
        steps->push_back([this, &services, id, clientId]() -> QFuture<void> {
            debugPrint("Refreshing program from message: " + id);
            auto done = std::make_shared<QPromise<void>>();
            done->start();
            const auto failed = [id, done](const std::exception &error) {
                log().warning("Error refreshing program " + id + ": " + error.what());
                done->finish();
            };
            whenDone(
                this, failedOnThrow([&] { return services.refreshProgram(id); }),
                [this, &services, clientId, done, failed](const std::shared_ptr<SequentialSchedule> &schedule) {
                    // A program made in a conversation about a client is started for that client, as the
                    // client's own copy; the coach's schedule itself stays as it is.
                    if (!clientId || !schedule || schedule->uid == clientId || schedule->isStarted.value_or(false)
                        || !services.storeClientSchedule) {
                        done->finish();
                        return;
                    }
                    whenDone(this, failedOnThrow([&] {
                                 return services.storeClientSchedule(
                                     SequentialSchedule::startScheduleForUser(*schedule, *clientId));
                             }),
                             [done] { done->finish(); }, failed);
                },
                failed);
            return done->future();
        });
    }
    steps->push_back([&services] {
        services.programsRefreshed();
        return QtFuture::makeReadyFuture();
    });
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    runInTurn(this, steps, 0, done);
    return done->future();
}

QFuture<std::string> AIAssistantState::substituteTaggedContent(const std::string &text,
                                                               const std::vector<TaggableContent> &tagged)
{
    std::vector<std::string> displays;
    for (const TaggableContent &content : tagged)
        displays.push_back(displayText(content));
    const std::vector<size_t> positions = mentions::tagPositions(text, displays);
    auto result = std::make_shared<std::string>(text);
    auto steps = std::make_shared<std::vector<std::function<QFuture<void>()>>>();
    // From the last mention to the first, so that the earlier positions stay valid.
    for (size_t k = tagged.size(); k-- > 0;) {
        if (positions[k] == std::string::npos)
            continue;
        const size_t at = positions[k];
        const size_t length = displays[k].size() + 1;
        steps->push_back([this, result, content = tagged[k], at, length] {
            return getContentReplacement(content).then([result, at, length](const std::string &replacement) {
                result->replace(at, length, replacement);
            });
        });
    }
    auto settled = std::make_shared<QPromise<void>>();
    settled->start();
    runInTurn(this, steps, 0, settled);
    return settled->future().then([result] { return *result; });
}

QFuture<std::string> AIAssistantState::getContentReplacement(const TaggableContent &content)
{
    const std::string fallback = displayText(content);
    if (!describable(content.type)) {
        services::logSevere("Unknown content type: " + contentTypeText(content.type), "");
        return QtFuture::makeReadyFuture(fallback);
    }
    if (hasPayload(content) || !m_table.services().fetchContent) {
        try {
            return QtFuture::makeReadyFuture(describedContent(content).value_or(fallback));
        } catch (const std::exception &error) {
            services::logSevere("Error processing content replacement: " + std::string(error.what()), error.what());
            return QtFuture::makeReadyFuture(fallback);
        }
    }
    auto promise = std::make_shared<QPromise<std::string>>();
    promise->start();
    whenDone(
        this, failedOnThrow([&] { return m_table.services().fetchContent(content); }),
        [promise, content, fallback](TaggableContent::Data data) {
            TaggableContent fetched = content;
            fetched.data = std::move(data);
            try {
                promise->addResult(describedContent(fetched).value_or(fallback));
            } catch (const std::exception &error) {
                services::logSevere("Error processing content replacement: " + std::string(error.what()), error.what());
                promise->addResult(fallback);
            }
            promise->finish();
        },
        [promise, fallback](const std::exception &error) {
            services::logSevere("Error processing content replacement: " + std::string(error.what()), error.what());
            promise->addResult(fallback);
            promise->finish();
        });
    return promise->future();
}

void AIAssistantState::replaceInConversationHistory(const std::string &from, const std::string &to)
{
    if (m_conversationHistory.empty() || from.empty())
        return;
    const auto replaced = [&](std::string text) {
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        return text;
    };
    try {
        const Json history = Json::parse(replaced(Json(m_conversationHistory).dump()));
        m_conversationHistory = history.get<std::vector<Json>>();
    } catch (const std::exception &error) {
        // A replacement that breaks the JSON (a quote in an id) leaves the history as it was.
        log().warning(std::string("The assistant's history could not take the replacement: ") + error.what());
        return;
    }
    for (const auto &message : m_messages)
        if (message->text.find(from) != std::string::npos)
            message->text = replaced(message->text);
    emit messagesChanged();
}

void AIAssistantState::deleteMessageAndAfter(int index)
{
    if (index <= 0 || size_t(index) >= m_messages.size())
        return;
    const auto userTurnsBefore = std::count_if(m_messages.begin() + 1, m_messages.begin() + index,
                                               [](const auto &message) { return message->isUser; });
    m_messages.erase(m_messages.begin() + index, m_messages.end());
    emit messagesChanged();
    int64_t seen = 0;
    for (auto it = m_conversationHistory.begin(); it != m_conversationHistory.end(); ++it) {
        if (!it->is_object() || it->value("role", Json()) != "user")
            continue;
        if (seen++ == userTurnsBefore) {
            m_conversationHistory.erase(it, m_conversationHistory.end());
            return;
        }
    }
}

QFuture<void> AIAssistantState::undoModification(int index)
{
    if (index < 0 || size_t(index) >= m_messages.size() || !m_messages[size_t(index)]->undoSnapshot)
        return QtFuture::makeReadyFuture();
    const std::shared_ptr<ChatMessage> message = m_messages[size_t(index)];
    const auto removeExchange = [this, message] {
        const auto found = std::find(m_messages.begin(), m_messages.end(), message);
        if (found != m_messages.end()) {
            auto position = found - m_messages.begin();
            if (position > 0 && m_messages[size_t(position - 1)]->isUser)
                --position;
            deleteMessageAndAfter(int(position));
        }
        emit messagesChanged();
    };
    const std::string kind = message->undoSnapshotKey.value_or("");
    if (kind == "modify_active_workout_before") {
        m_table.services().undoWorkoutModification(*message);
        removeExchange();
        return QtFuture::makeReadyFuture();
    }
    if (kind != "update_workout_before") {
        removeExchange();
        return QtFuture::makeReadyFuture();
    }
    std::shared_ptr<Routine> routine;
    try {
        // A snapshot that is no routine is refused whole: nothing of it is written.
        routine = std::make_shared<Routine>(Routine::fromJson(*message->undoSnapshot));
        firestore::pathSegment(routine->id);
    } catch (const std::exception &error) {
        debugPrint(std::string("Error undoing routine modification: ") + error.what());
        return QtFuture::makeReadyFuture();
    }
    if (!m_table.services().restoreRoutine) {
        debugPrint("Error undoing routine modification: no routine store");
        return QtFuture::makeReadyFuture();
    }
    auto settled = std::make_shared<QPromise<void>>();
    settled->start();
    whenDone(
        this, failedOnThrow([&] { return m_table.services().restoreRoutine(routine); }),
        [this, message, removeExchange, settled] {
            message->undoSnapshot.reset();
            if (m_onAssistantMessage)
                m_onAssistantMessage(*message);
            removeExchange();
            settled->finish();
        },
        [settled](const std::exception &error) {
            debugPrint(std::string("Error undoing routine modification: ") + error.what());
            settled->finish();
        });
    return settled->future();
}

void AIAssistantState::clearChat()
{
    m_conversationHistory.clear();
    m_conversationId = newUuid();
    m_messages.clear();
    addWelcomeMessage();
}

void AIAssistantState::reset()
{
    if (m_request) {
        // The running request's answer belongs to the conversation being dropped.
        m_request->ended = true;
        m_request->deadline.stop();
        m_request->listener.reset();
        m_request->promise->finish();
        m_request.reset();
    }
    m_messages.clear();
    m_conversationHistory.clear();
    m_conversationId = newUuid();
    setLoading(false);
    m_requestStartedAt.reset();
    m_statusUpdatedAt.reset();
    setProgressText(std::nullopt);
    addWelcomeMessage();
}

AIAssistantStates::AIAssistantStates(Services services) : m_services(std::move(services)) {}

AIAssistantStates::~AIAssistantStates() = default;

AIAssistantState &AIAssistantStates::instance(const AIAssistantState::Options &options)
{
    auto &slot = m_instances[options.instanceId];
    if (!slot)
        slot = std::make_unique<AIAssistantState>(*this, options);
    return *slot;
}

AIAssistantState *AIAssistantStates::find(const std::string &instanceId) const
{
    const auto found = m_instances.find(instanceId);
    return found != m_instances.end() ? found->second.get() : nullptr;
}

void AIAssistantStates::disposeInstance(const std::string &instanceId)
{
    const auto found = m_instances.find(instanceId);
    if (found == m_instances.end())
        return;
    // Destroyed after it left the table, and later than any signal it is still sending.
    found->second.release()->deleteLater();
    m_instances.erase(found);
}

void AIAssistantStates::resetAll()
{
    for (const auto &[id, state] : m_instances)
        if (id != AIAssistantState::kWorkoutInstanceId)
            state->reset();
}

} // namespace movara
