#include "chat-pages.service.h"

#include "auto_router/client-routes.h"
#include "auto_router/coach-routes.h"
#include "blocs/message-thread.state.h"
#include "components/pages/chat-page/chat-page.view-model.h"
#include "components/pages/chat-thread-list-page/chat-thread-list.view-model.h"
#include "components/pages/workout-log-page/workout-log.view-model.h"
#include "root/root-context.h"
#include "root/services/app-services.h"
#include "root/services/root-services.h"
#include "root/services/workout-log-pages.service.h"
#include "auto_router/stack-router.h"

namespace movara {

ChatPages::ChatPages(RootContext &root) : m_root(root) {}

ChatThreadState::Services ChatPages::threadServices()
{
    ChatThreadState::Services s = ChatThreadState::Services::live();
    s.openClientPage = [this](const User &client) { m_root.navigator()->push(CoachClientRoute(client.uid)); };
    s.openWorkoutPreview = [this](ChatThreadState &state, const Message &message, const std::optional<WorkoutThread> &workout) {
        ChatThreadRoute::Options options;
        options.messageThread = std::make_shared<const MessageThread>(state.thread());
        options.rootMessage = std::make_shared<const Message>(message);
        options.chatThreadState = &state;
        options.workoutThreadId = workout ? std::optional<std::string>(workout->id) : message.referenceWorkoutId;
        m_root.navigator()->push(ChatThreadRoute(options));
    };
    return s;
}

ChatPageModel *ChatPages::makeChatPage(const ChatThreadRouteArgs &args)
{
    ChatPageModel::Services services;
    services.makeWorkoutLog = [this](const std::string &workoutId, QObject *parent) -> QObject * {
        WorkoutLogInputs inputs;
        inputs.workoutThreadId = workoutId;
        inputs.showAppBar = false;
        auto *log = new WorkoutLogViewModel(m_root.services().workoutLogPages().services(), std::move(inputs));
        log->setParent(parent);
        return log;
    };
    services.close = [this] { m_root.navigator()->pop(); };
    ChatPageModel::Parameters parameters;
    parameters.rootMessageId = args.rootMessage ? std::optional<std::string>(args.rootMessage->id) : std::nullopt;
    parameters.showAppBar = args.showAppBar;
    parameters.selectedPresetId = args.selectedPresetId;
    if (args.chatThreadState) {
        // A workout's discussion over the state of the conversation that opened it.
        parameters.isNested = true;
        parameters.workoutThreadId = args.workoutThreadId.value_or(std::string());
        return new ChatPageModel(args.chatThreadState, std::move(parameters), std::move(services));
    }
    MessageThread thread;
    if (args.messageThread) {
        thread = *args.messageThread;
    } else {
        // Opened by its address: the cached thread, else one known only by its id until its messages arrive.
        const MessageThread *cached = m_root.app().messageThreads().cachedThread(args.threadId.value_or(""));
        thread = cached ? *cached : MessageThread{};
        if (!cached)
            thread.id = args.threadId.value_or("");
    }
    ChatThreadState::Options options;
    options.focusedMessage = args.rootMessage ? std::optional<Message>(*args.rootMessage) : std::nullopt;
    options.initialExercise = args.initialExercise;
    options.initialExerciseSet = args.initialExerciseSet;
    options.selectedPresetId = args.selectedPresetId;
    return new ChatPageModel(std::make_unique<ChatThreadState>(std::move(thread), std::move(options), threadServices()),
                             std::move(parameters), std::move(services));
}

ChatThreadListViewModel *ChatPages::makeThreadList()
{
    AppServices &app = m_root.app();
    ChatThreadListViewModel::Services list;
    list.isCoach = [&app] { return app.auth().isCoach(); };
    list.openPage = [this](const MessageThread &thread) {
        ChatThreadRoute::Options options;
        options.messageThread = std::make_shared<const MessageThread>(thread);
        m_root.navigator()->push(ChatThreadRoute(options));
    };
    list.makeChat = [this](const MessageThread &thread, QObject *parent) {
        ChatThreadRouteArgs args;
        args.messageThread = std::make_shared<const MessageThread>(thread);
        ChatPageModel *chat = makeChatPage(args);
        // Beside the list the conversation has no close control.
        chat->setClose({});
        chat->setParent(parent);
        return chat;
    };
    list.thread = [&app](const std::string &id) -> std::optional<MessageThread> {
        const MessageThread *cached = app.messageThreads().cachedThread(id);
        return cached ? std::optional<MessageThread>(*cached) : std::nullopt;
    };
    // The member picker is the members page: a tapped member closes it and is handed back.
    list.pickMember = [this] {
        auto picked = std::make_shared<std::optional<User>>();
        auto args = std::make_shared<CoachUsersRouteArgs>();
        args->onMemberSelected = [this, picked](const User &member) {
            *picked = member;
            m_root.navigator()->popTopmost();
        };
        return m_root.pushUntilClosed(CoachUsersRoute(args)).then([picked] { return *picked; });
    };
    list.threadWith = [&app](const std::string &uid) {
        return app.messageThreads().getMessageThreadForUser(uid, true);
    };
    auto *model = new ChatThreadListViewModel(std::move(list));
    QObject::connect(&app.auth(), &AuthState::userChanged, model, &ChatThreadListViewModel::refreshAccount);
    return model;
}

} // namespace movara
