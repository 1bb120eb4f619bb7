// The chat views on the root: what they reach of the App, the thread list page and the conversation pages.
#include "root/my-app.state.h"

#include "api/storage.h"
#include "root/services/app-services.h"
#include "auto_router/client-routes.h"
#include "auto_router/coach-routes.h"
#include "auto_router/navigation-shortcuts.h"
#include "auto_router/page-catalog.h"
#include "blocs/launch-url.h"
#include "blocs/message-thread.state.h"
#include "blocs/users.state.h"
#include "components/pages/chat-page/chat-page.view-model.h"
#include "components/pages/chat-thread-list-page/chat-thread-list.view-model.h"
#include "components/pages/workout-log-page/workout-log.view-model.h"
#include "root/services/content-pages.services.h"
#include "root/services/standalone-submission.ui.h"
#include "sdk/file-picker.client.h"
#include "utils/when-done.h"

namespace movara {

namespace {

ChatThreadRoute::Options chatRouteOf(const ChatOpening &opening)
{
    ChatThreadRoute::Options options;
    options.messageThread = std::make_shared<const MessageThread>(opening.thread);
    options.rootMessage = opening.rootMessage ? std::make_shared<const Message>(*opening.rootMessage) : nullptr;
    options.initialExercise = opening.initialExercise;
    options.initialExerciseSet = opening.initialExerciseSet;
    options.selectedPresetId = opening.selectedPresetId;
    options.showAppBar = opening.showAppBar;
    return options;
}

} // namespace

ChatThreadState::Services MyAppState::chatThreadServices()
{
    ChatThreadState::Services s = ChatThreadState::Services::live();
    s.openClientPage = [this](const User &client) { m_router->navigator()->push(CoachClientRoute(client.uid)); };
    s.openWorkoutPreview = [this](ChatThreadState &state, const Message &message, const std::optional<WorkoutThread> &workout) {
        ChatThreadRoute::Options options;
        options.messageThread = std::make_shared<const MessageThread>(state.thread());
        options.rootMessage = std::make_shared<const Message>(message);
        options.chatThreadState = &state;
        options.workoutThreadId = workout ? std::optional<std::string>(workout->id) : message.referenceWorkoutId;
        m_router->navigator()->push(ChatThreadRoute(options));
    };
    return s;
}

ChatPageModel *MyAppState::makeChatPage(const ChatThreadRouteArgs &args)
{
    ChatPageModel::Services services;
    services.makeWorkoutLog = [this](const std::string &workoutId, QObject *parent) -> QObject * {
        WorkoutLogInputs inputs;
        inputs.workoutThreadId = workoutId;
        inputs.showAppBar = false;
        auto *log = new WorkoutLogViewModel(workoutLogServices(), std::move(inputs));
        log->setParent(parent);
        return log;
    };
    services.close = [this] { m_router->navigator()->pop(); };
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
        const MessageThread *cached = m_services.app->messageThreads().cachedThread(args.threadId.value_or(""));
        thread = cached ? *cached : MessageThread{};
        if (!cached)
            thread.id = args.threadId.value_or("");
    }
    ChatThreadState::Options options;
    options.focusedMessage = args.rootMessage ? std::optional<Message>(*args.rootMessage) : std::nullopt;
    options.initialExercise = args.initialExercise;
    options.initialExerciseSet = args.initialExerciseSet;
    options.selectedPresetId = args.selectedPresetId;
    return new ChatPageModel(std::make_unique<ChatThreadState>(std::move(thread), std::move(options), chatThreadServices()),
                             std::move(parameters), std::move(services));
}

ChatThreadListViewModel *MyAppState::makeChatThreadList()
{
    AppServices &app = *m_services.app;
    ChatThreadListViewModel::Services list;
    list.isCoach = [&app] { return app.auth().isCoach(); };
    list.openPage = [this](const MessageThread &thread) {
        ChatThreadRoute::Options options;
        options.messageThread = std::make_shared<const MessageThread>(thread);
        m_router->navigator()->push(ChatThreadRoute(options));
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
            m_router->navigator()->popTopmost();
        };
        return pushUntilClosed(CoachUsersRoute(args)).then([picked] { return *picked; });
    };
    list.threadWith = [&app](const std::string &uid) {
        return app.messageThreads().getMessageThreadForUser(uid, true);
    };
    auto *model = new ChatThreadListViewModel(std::move(list));
    connect(&app.auth(), &AuthState::userChanged, model, &ChatThreadListViewModel::refreshAccount);
    return model;
}

void MyAppState::installChatPages()
{
    AppServices &app = *m_services.app;
    Messaging::Services s;
    s.signedInUid = [&app] { return app.auth().uid(); };
    s.isAdmin = [&app] { return app.auth().isAdmin(); };
    s.isCoach = [&app] { return app.auth().isCoach(); };
    s.isCoachingPlatform = app.editionGlobals.isCoachingPlatform;
    s.getUser = [](const std::string &uid) { return UsersState::instance().getUser(uid); };
    s.openChat = [this](const ChatOpening &opening) { m_router->navigator()->push(ChatThreadRoute(chatRouteOf(opening))); };
    s.openExerciseSetNotePage = [this, &app](const SetNoteOpening &opening) -> QFuture<void> {
        navigation::ExerciseSetPageOptions options;
        options.exercise = opening.exercise;
        options.exerciseSet = opening.exerciseSet;
        options.messageThread = opening.thread ? std::make_shared<const MessageThread>(*opening.thread) : nullptr;
        options.submissionMessage = opening.message ? std::make_shared<const Message>(*opening.message) : nullptr;
        const navigation::SignedInUser user{app.auth().uid(), app.auth().isCoach()};
        const PageRouteInfo route = navigation::exerciseSetRoute(user, options);
        if (!opening.isPeek)
            return pushUntilClosed(route);
        const auto args = std::dynamic_pointer_cast<const ExerciseSetNoteRouteArgs>(route.args);
        return args ? showSetNotePeek(*args) : QtFuture::makeReadyFuture();
    };
    s.openWorkoutLog = [this](const WorkoutThread &thread) {
        WorkoutLogRoute::Options options;
        options.workoutThread = std::make_shared<const WorkoutThread>(thread);
        m_router->navigator()->push(WorkoutLogRoute(options));
    };
    s.openLink = [this](const QString &address) {
        leaveRunning(this, launchURL(address.toStdString()), "Opening a link of a message");
    };
    s.openContent = [this](const QString &contentType, const QString &id) {
        const std::string key = id.toStdString();
        StackRouter *navigator = m_router->navigator();
        if (contentType == QLatin1String("routine"))
            navigator->push(RoutineRoute({.routine = {}, .routineId = key}));
        else if (contentType == QLatin1String("program"))
            navigator->push(ProgramRoute({}, key));
        else if (contentType == QLatin1String("schedule"))
            navigator->push(ScheduleRoute(key, {.schedule = {}, .isResult = true}));
        else if (contentType == QLatin1String("preset"))
            navigator->push(PresetRoute(key));
        else if (contentType == QLatin1String("tutor"))
            navigator->push(LectureRoute(key.empty() ? "missing" : key));
        else if (contentType == QLatin1String("user"))
            navigator->push(CoachClientRoute(key));
        else if (contentType == QLatin1String("assessmentForm"))
            // The assessment form page is a view still to come.
            m_commonDialogs->showUnimplementedDialog();
    };
    s.pickImages = [&app] {
        return AppImagePicker(app.filePicker).pickMultiImage().then([](const std::vector<PickedFile> &files) {
            std::vector<std::string> paths;
            for (const PickedFile &file : files)
                paths.push_back(file.path);
            return paths;
        });
    };
    s.pickVideo = [&app] {
        return AppImagePicker(app.filePicker).pickVideo().then([](const std::optional<PickedFile> &file) {
            return file ? std::optional<std::string>(file->path) : std::nullopt;
        });
    };
    s.pickContent = [this] {
        return showContentSelection().then([](const std::optional<TaggableContent> &picked) -> std::optional<ContentAttachment> {
            if (!picked)
                return std::nullopt;
            // The wire name of a content type is the value's name without the enumeration's.
            const std::string type = contentTypeText(picked->type);
            ContentAttachment attachment;
            attachment.id = picked->id;
            attachment.contentType = type.substr(type.find('.') + 1);
            attachment.name = picked->title;
            attachment.description = picked->subtitle;
            return attachment;
        });
    };
    s.upload = [](std::shared_ptr<FileAttachment> attachment, std::function<void(double)> onProgress) {
        media::UploadOptions options;
        options.onProgress = std::move(onProgress);
        return media::uploadAttachmentFileBunnyCDN(std::move(attachment), std::move(options));
    };
    s.showUploadProgress = [this](const QString &message) {
        auto shown = std::make_shared<CommonDialogs::ShownProgress>(m_commonDialogs->showUploadProgressDialog(message));
        return UploadProgress{
            .setValue = [shown](double fraction) {
                if (shown->progress)
                    shown->progress->setValue(fraction);
            },
            .close = [this, shown] {
                if (m_dialogs.isOpen(shown->id))
                    m_dialogs.close(shown->id, {});
            },
        };
    };
    s.showError = [this](const QString &title, const QString &message, const QString &error) {
        (void)m_commonDialogs->showErrorDialog(error, message, {}, title);
    };
    app.messaging.setServices(std::move(s));
    connect(&app.auth(), &AuthState::userChanged, &app.messaging, &Messaging::accountMayHaveChanged);

    m_catalog->add({ChatThreadListRoute::kName, [this](const RouteData &) {
                        return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/ChatThreadListPage/ChatThreadListPage.qml")),
                                        {{QStringLiteral("model"), QVariant::fromValue<QObject *>(makeChatThreadList())}}};
                    }});
    m_catalog->add({ChatThreadRoute::kName, [this](const RouteData &data) {
                        const auto args = data.argsAs<ChatThreadRouteArgs>(&ChatThreadRouteArgs::fromPath);
                        return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/ChatPage/MainChatThreadPage.qml")),
                                        {{QStringLiteral("model"), QVariant::fromValue<QObject *>(makeChatPage(*args))}}};
                    }});
}

IPresetPicker &MyAppState::presetPicker()
{
    if (!m_presetPicker)
        m_presetPicker = std::make_unique<LibraryPresetPicker>(
            m_dialogs, [this] { return presetListServices(*m_services.app, [this] { return m_router->navigator(); }); });
    return *m_presetPicker;
}

QFuture<void> MyAppState::startStandaloneSubmission(const std::string &ownerUid, const User &owner,
                                                    std::function<bool()> isShown)
{
    AppServices &app = *m_services.app;
    AppStandaloneSubmissionUi::Services ui;
    ui.dialogs = m_commonDialogs.get();
    ui.presets = &presetPicker();
    ui.files = &app.filePicker;
    ui.openSetPage = [this, &app](const BaseExerciseWorkout &exercise, const ExerciseSet &set,
                                  const std::optional<MessageThread> &thread, const std::optional<Message> &message) {
        navigation::ExerciseSetPageOptions options;
        options.exercise = std::make_shared<const BaseExerciseWorkout>(exercise);
        options.exerciseSet = std::make_shared<const ExerciseSet>(set);
        options.messageThread = thread ? std::make_shared<const MessageThread>(*thread) : nullptr;
        options.submissionMessage = message ? std::make_shared<const Message>(*message) : nullptr;
        (void)navigation::openExerciseSetPage(*m_router->navigator(), {app.auth().uid(), app.auth().isCoach()}, options);
    };
    ui.isShown = std::move(isShown);
    return runStandaloneSubmission(std::move(ui), ownerUid, owner, StandaloneSubmissionServices::live(app.presets()));
}

} // namespace movara
