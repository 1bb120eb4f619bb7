#pragma once

#include "models/chat-message.model.h"
#include "models/json.h"
#include "utils/content-search/taggable-content.h"
#include "utils/static-instance.h"

#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

struct AIAssistantResponse;
class IPreferences;
class ListenerRegistration;
class Routine;
class SequentialSchedule;
namespace functions {
struct AssistantRequest;
}

class AIAssistantStates;

/// The language models the user can pick; their names are their wire and stored form.
enum class LLMProvider { geminiFlash, geminiPro };
const char *llmProviderName(LLMProvider provider);
/// The provider of a stored name; geminiFlash for a name that is no longer known.
LLMProvider llmProviderFromName(const std::string &name);

/// One conversation with an AI assistant: the messages shown, the history the server function continues
/// from, the chosen model and the progress of the running request. One instance per instance id lives in
/// the process-wide table (AIAssistantStates); pages ask it for the instance of their id.
class AIAssistantState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Conversations come from the process-wide table.")
public:
    static constexpr const char *kDefaultInstanceId = "default";
    static constexpr const char *kWorkoutInstanceId = "workout-assistant";
    static constexpr const char *kProviderKey = "ai_assistant_llm_provider";

    using CallFunction = std::function<QFuture<AIAssistantResponse>(const functions::AssistantRequest &)>;
    /// Gives the app-state context sent with each request.
    using ContextProvider = std::function<QFuture<std::string>()>;
    using OnAssistantMessage = std::function<void(ChatMessage &)>;

    /// What an instance is built with; values of a later request for the same id are ignored.
    struct Options {
        std::string instanceId = kDefaultInstanceId;
        std::optional<std::string> title;
        std::optional<std::string> welcomeMessage;
        CallFunction callFunction;
    };

    AIAssistantState(AIAssistantStates &table, Options options, QObject *parent = nullptr);
    ~AIAssistantState() override;

    /// The instance of the id from the installed table, built with the options when there is none.
    static AIAssistantState &instance(const Options &options);
    /// The general assistant's instance.
    static AIAssistantState &instance();
    static std::string workoutWelcomeMessage();
    static std::string programWelcomeMessage();
    static std::string routineWelcomeMessage();

    const std::string &instanceId() const { return m_instanceId; }
    const std::string &title() const { return m_title; }
    const std::string &welcomeMessage() const { return m_welcomeMessage; }
    /// A copy of the chat.
    std::vector<ChatMessage> messages() const;
    size_t messageCount() const { return m_messages.size(); }
    const std::vector<Json> &conversationHistory() const { return m_conversationHistory; }
    const std::string &conversationId() const { return m_conversationId; }
    bool isLoading() const { return m_isLoading; }
    const std::optional<std::string> &progressText() const { return m_progressText; }
    std::optional<std::chrono::system_clock::time_point> requestStartedAt() const { return m_requestStartedAt; }
    std::optional<std::chrono::system_clock::time_point> statusUpdatedAt() const { return m_statusUpdatedAt; }
    LLMProvider selectedProvider() const { return m_selectedProvider; }
    /// Stores the choice and saves it to the preferences without waiting.
    void setSelectedProvider(LLMProvider provider);

    void setContextProvider(ContextProvider provider) { m_contextProvider = std::move(provider); }
    void setOnAssistantMessage(OnAssistantMessage handler) { m_onAssistantMessage = std::move(handler); }

    struct SendOptions {
        std::optional<std::string> clientId;
        std::optional<std::vector<Json>> images;
        /// The failure reaches the caller too, after the chat shows it.
        bool shouldRethrow = false;
        std::vector<TaggableContent> taggedContent;
    };
    /// Sends one user message and settles once the answer (or the error message) is in the chat. A blank
    /// text or a running request does nothing.
    QFuture<void> sendMessage(const std::string &text, SendOptions options);
    QFuture<void> sendMessage(const std::string &text);
    /// The text with each mention replaced by its content's description.
    QFuture<std::string> substituteTaggedContent(const std::string &text, const std::vector<TaggableContent> &tagged);
    /// The description that replaces one mention.
    QFuture<std::string> getContentReplacement(const TaggableContent &content);
    /// Replaces every occurrence of a text in the history and in the chat texts.
    void replaceInConversationHistory(const std::string &from, const std::string &to);
    /// Removes the message at the index and every later one, and cuts the history to match; the welcome
    /// message (index 0) always stays.
    void deleteMessageAndAfter(int index);
    /// Restores what the answer at the index changed and removes that exchange from the chat.
    QFuture<void> undoModification(int index);
    void clearChat();
    /// Back to a new conversation, after a change of account.
    void reset();

signals:
    void messagesChanged();
    void loadingChanged(bool loading);
    void progressTextChanged();
    void providerChanged(movara::LLMProvider provider);

private:
    struct Request;
    void addWelcomeMessage();
    void addErrorMessage(const std::string &text, std::optional<std::string> errorCode = std::nullopt);
    void setLoading(bool loading);
    void setProgressText(std::optional<std::string> text);
    void loadProviderFromPrefs();
    void requestContext(const std::shared_ptr<Request> &request);
    void requestMessageText(const std::shared_ptr<Request> &request);
    void callServer(const std::shared_ptr<Request> &request);
    void answered(const std::shared_ptr<Request> &request, AIAssistantResponse response);
    void failRequest(const std::shared_ptr<Request> &request, std::exception_ptr failure);
    void endRequest(const std::shared_ptr<Request> &request);
    bool isCurrent(const std::shared_ptr<Request> &request) const;
    QFuture<void> processMessageResult(const std::string &text, const std::optional<std::string> &clientId);

    AIAssistantStates &m_table;
    std::string m_instanceId;
    std::string m_title;
    std::string m_welcomeMessage;
    CallFunction m_callFunction;
    ContextProvider m_contextProvider;
    OnAssistantMessage m_onAssistantMessage;
    // Shared so that an undo that waits on a store can find its message again, whatever changed meanwhile.
    std::vector<std::shared_ptr<ChatMessage>> m_messages;
    std::vector<Json> m_conversationHistory;
    std::string m_conversationId;
    bool m_isLoading = false;
    LLMProvider m_selectedProvider = LLMProvider::geminiFlash;
    std::optional<std::string> m_progressText;
    std::optional<std::chrono::system_clock::time_point> m_requestStartedAt;
    std::optional<std::chrono::system_clock::time_point> m_statusUpdatedAt;
    std::shared_ptr<Request> m_request;
};

/// The process-wide table of conversations, with what they reach of the rest of the App. The composition
/// root installs one; tests install their own over fakes.
class AIAssistantStates {
public:
    using Instance = StaticInstance<AIAssistantStates>;

    struct Services {
        IPreferences *preferences = nullptr;
        /// The general assistant's server call, used by instances built without their own.
        AIAssistantState::CallFunction callAIAssistant;
        /// Every snapshot of "AiAssistantTasks/{taskId}" that exists; may throw when listening cannot start.
        std::function<std::unique_ptr<ListenerRegistration>(const std::string &taskId,
                                                            std::function<void(const Json &data)> onData)>
            listenTask;
        /// The selected organisation's id.
        std::function<std::optional<std::string>()> organizationId = [] { return std::optional<std::string>(); };
        /// Whether the assistant needs a selected organisation (the coaching platform).
        std::function<bool()> isCoachingPlatform = [] { return false; };
        /// The content of a mention that carries none, from its store; an empty value when there is none.
        std::function<QFuture<TaggableContent::Data>(const TaggableContent &content)> fetchContent;
        /// The content caches an answer names, brought up to date.
        std::function<QFuture<void>(const std::string &id)> refreshExercise;
        std::function<void()> exercisesRefreshed = [] {};
        std::function<QFuture<void>(const std::string &id)> refreshWorkout;
        std::function<void()> workoutsRefreshed = [] {};
        std::function<QFuture<std::shared_ptr<SequentialSchedule>>(const std::string &id)> refreshProgram;
        /// Stores the running copy of a schedule made in a conversation about a client.
        std::function<QFuture<void>(const SequentialSchedule &clientCopy)> storeClientSchedule;
        std::function<void()> programsRefreshed = [] {};
        /// Writes a routine back as an undo brings it.
        std::function<QFuture<void>(std::shared_ptr<Routine> routine)> restoreRoutine;
        /// The running workout's undo of the assistant's change.
        std::function<void(ChatMessage &message)> undoWorkoutModification = [](ChatMessage &) {};
        std::function<void(const std::string &name, const Json &properties)> logEvent = [](const std::string &, const Json &) {};
        /// The longest a request may take, whatever it waits on.
        std::chrono::milliseconds requestTimeout{540'000};
    };

    explicit AIAssistantStates(Services services);
    ~AIAssistantStates();
    static AIAssistantStates &get() { return Instance::get(); }

    AIAssistantState &instance(const AIAssistantState::Options &options);
    AIAssistantState *find(const std::string &instanceId) const;
    /// Removes the instance; nothing when there is none.
    void disposeInstance(const std::string &instanceId = AIAssistantState::kWorkoutInstanceId);
    /// After a change of account: every conversation starts anew but the running workout's.
    void resetAll();

    const Services &services() const { return m_services; }

private:
    Services m_services;
    std::map<std::string, std::unique_ptr<AIAssistantState>> m_instances;
};

} // namespace movara
