// The support form, and the administrator console with its lists and the conversation log, on the root:
// over the account, the users, the tickets and the paged reads of the back end, this root's dialogs and
// navigator.
#include "api/firestore/business.h"
#include "api/firestore/content.h"
#include "api/firestore/users.h"
#include "api/firestore/workout.h"
#include "api/storage.h"
#include "api/support-reply.h"
#include "root/services/app-services.h"
#include "auto_router/client-routes.h"
#include "auto_router/coach-routes.h"
#include "auto_router/navigation-shortcuts.h"
#include "auto_router/page-catalog.h"
#include "blocs/launch-url.h"
#include "blocs/progress-media.state.h"
#include "components/pages/admin-dashboard-page/admin-ai-conversation-detail.view-model.h"
#include "components/pages/admin-dashboard-page/admin-ai-conversations-list.list-model.h"
#include "components/pages/admin-dashboard-page/admin-dashboard-page.view-model.h"
#include "components/pages/admin-dashboard-page/admin-exercise-entries-list.list-model.h"
#include "components/pages/admin-dashboard-page/admin-workout-list.list-model.h"
#include "components/pages/support-page/support-page.view-model.h"
#include "components/pages/support-page/support-ticket-list.view-model.h"
#include "components/shared/dialogs/notification-permission-dialogs.h"
#include "components/shared/feedback/snackbar-host.h"
#include "components/shared/leads/leads-events-list.view-model.h"
#include "i18n/translations.generated.h"
#include "models/ai-conversation-log.model.h"
#include "models/services/model-services.h"
#include "sdk/file-picker.client.h"
#include "utils/notification-permission.h"
#include "utils/then-taking.h"
#include "utils/when-done.h"
#include "root/root-context.h"
#include "auto_router/stack-router.h"
#include "components/shared/dialogs/common-dialogs.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QUrl>

namespace movara {

namespace {

QFuture<void> voidOf(QFuture<QVariant> shown)
{
    return shown.then([](const QVariant &) {});
}

/// The console's list of a tab, owned by the parent; none for the tabs whose views load by themselves.
QObject *makeAdminList(RootContext &root, int tab, QObject *parent)
{
    AppServices &app = root.app();
    const auto getUser = [&app](const std::string &uid) { return app.users().getUser(uid); };
    const auto now = [] { return QDateTime::currentDateTime(); };
    const std::string avatar = services::defaultAvatarUrl();
    switch (admin::AdminDashboardPageViewModel::Tab(tab)) {
    case admin::AdminDashboardPageViewModel::SupportTicketsTab: {
        SupportTicketListViewModel::Services s;
        s.listenTickets = [](auto onTickets, auto onError) {
            return firestore::listenSupportTickets(SupportTicketListViewModel::kLimit, std::move(onTickets), std::move(onError));
        };
        s.getUser = getUser;
        s.sendInAppReply = [](const std::string &text, std::shared_ptr<SupportTicket> ticket) {
            return support::sendInAppSupportReply(text, std::move(ticket)).then([](const MessageThread &) {});
        };
        s.sendEmailCopy = [](const std::string &reply, const SupportTicket &ticket) {
            return support::sendSupportReplyEmailCopy(reply, ticket);
        };
        s.getMessageThread = [&app](const std::string &id) { return app.messageThreads().getMessageThread(id); };
        s.openThread = [&root](const MessageThread &thread) {
            ChatThreadRoute::Options options;
            options.messageThread = std::make_shared<const MessageThread>(thread);
            root.navigator()->push(ChatThreadRoute(options));
        };
        s.openClient = [&root](const User &user) { root.navigator()->push(CoachClientRoute(user.uid)); };
        s.whileBusy = [&root](QFuture<void> work, const QString &message) {
            return root.commonDialogs().showSpinnerWhile(std::move(work), SpinnerOptions{.message = message, .dismissible = false});
        };
        s.showSnackbar = [&root](const QString &text) { root.snackbars().showMessage(text); };
        s.showAlert = [&root](const QString &title, const QString &text) { (void)root.commonDialogs().showAlertDialog(text, title); };
        s.showError = [&root](const QString &title, const QString &text, const QString &error) {
            (void)root.commonDialogs().showErrorDialog(error, text, {}, title);
        };
        s.copyText = [](const QString &text) { QGuiApplication::clipboard()->setText(text); };
        s.launchUrl = [](const QString &url) { (void)launchURL(url.toStdString()); };
        s.defaultAvatarUrl = avatar;
        return new SupportTicketListViewModel(std::move(s), parent);
    }
    case admin::AdminDashboardPageViewModel::WorkoutTab: {
        admin::AdminWorkoutListModel::Services s;
        s.fetchThreads = [](const std::optional<DocumentSnapshot> &after) {
            return firestore::fetchFinishedWorkoutThreadPage(after, admin::AdminPagedListModel::kPageSize)
                .then([](const firestore::WorkoutThreadPage &page) {
                    return admin::AdminWorkoutListModel::ThreadPage{page.threads, page.lastDocument};
                });
        };
        s.getUser = getUser;
        s.now = now;
        s.progressMediaCount = [](const std::string &uid, const std::string &workoutId) {
            return int(ProgressMediaState::instance().streamForWorkout(uid, workoutId).size());
        };
        s.watchProgressMedia = [](std::function<void()> onChange) {
            return QObject::connect(&ProgressMediaState::instance(), &ProgressMediaState::workoutMediaChanged,
                                    [onChange = std::move(onChange)](const QString &) { onChange(); });
        };
        s.openLog = [&root](const WorkoutThread &thread) {
            root.navigator()->push(WorkoutLogRoute(
                {.workoutThread = std::make_shared<const WorkoutThread>(thread), .showAppBar = true, .isAfterWorkout = false}));
        };
        s.defaultAvatarUrl = avatar;
        return new admin::AdminWorkoutListModel(std::move(s), parent);
    }
    case admin::AdminDashboardPageViewModel::RecordingsTab: {
        admin::AdminExerciseEntriesListModel::Services s;
        s.fetchEntries = [](const std::optional<DocumentSnapshot> &after) {
            return thenTaking(firestore::fetchAllExerciseEntriesWithVideo(after), [](firestore::ExerciseEntriesQueryResult page) {
                return admin::AdminExerciseEntriesListModel::EntryPage{std::move(page.entries), std::move(page.lastDocument)};
            });
        };
        s.getUser = getUser;
        s.now = now;
        s.administratorUid = [&app]() -> std::optional<std::string> {
            return app.auth().isAdmin() ? app.auth().uid() : std::nullopt;
        };
        s.threadWithUser = [&app](const std::string &uid) { return app.messageThreads().getMessageThreadForUser(uid, true); };
        s.openClient = [&root](const std::string &userId) { root.navigator()->push(CoachClientRoute(userId)); };
        s.openSet = [&root, &app](const BaseExerciseWorkout &entry, const ExerciseSet &set, const std::optional<MessageThread> &thread) {
            navigation::ExerciseSetPageOptions options;
            options.exercise = std::make_shared<const BaseExerciseWorkout>(entry);
            options.exerciseSet = std::make_shared<const ExerciseSet>(set);
            options.messageThread = thread ? std::make_shared<const MessageThread>(*thread) : nullptr;
            (void)navigation::openExerciseSetPage(*root.navigator(), {app.auth().uid(), app.auth().isCoach()}, options);
        };
        s.defaultAvatarUrl = avatar;
        return new admin::AdminExerciseEntriesListModel(std::move(s), parent);
    }
    case admin::AdminDashboardPageViewModel::AiConversationsTab: {
        admin::AdminAiConversationsListModel::Services s;
        s.fetchLogs = [](const std::optional<DocumentSnapshot> &after) {
            return firestore::fetchAiConversationLogs(after, admin::AdminPagedListModel::kPageSize)
                .then([](const firestore::AiConversationLogPage &page) {
                    return admin::AdminAiConversationsListModel::LogPage{page.logs, page.lastDocument};
                });
        };
        s.getUser = getUser;
        s.now = now;
        s.openClient = [&root](const std::string &userId) { root.navigator()->push(CoachClientRoute(userId)); };
        s.openDetail = [&root](const AiConversationLog &log) {
            root.navigator()->push(AdminAiConversationDetailRoute(std::make_shared<const AiConversationLog>(log)));
        };
        s.defaultAvatarUrl = avatar;
        return new admin::AdminAiConversationsListModel(std::move(s), parent);
    }
    case admin::AdminDashboardPageViewModel::EventsTab: {
        LeadsEventsListViewModel::Services s;
        s.fetchLeadsForDay = &firestore::fetchLeadsForDay;
        s.item.markLeadAsSeen = &firestore::markLeadAsSeen;
        s.item.getUser = getUser;
        s.item.openClient = [&root](const User &user) { root.navigator()->push(CoachClientRoute(user.uid)); };
        s.item.showSnackbar = [&root](const QString &text) { root.snackbars().showMessage(text); };
        s.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
        return new LeadsEventsListViewModel(std::move(s), parent);
    }
    case admin::AdminDashboardPageViewModel::MessagesTab:
        break;
    }
    return nullptr;
}

} // namespace

void installSupportAdminPages(PageCatalog &catalog, RootContext &root)
{
    AppServices &app = root.app();
    catalog.add({SupportRoute::kName, [&root, &app](const RouteData &data) {
                        const auto args = data.argsAs<SupportRouteArgs>(&SupportRouteArgs::fromPath);
                        SupportPageViewModel::Services s;
                        s.uid = [&app] { return app.auth().uid(); };
                        s.userEmail = [&app]() -> std::optional<std::string> {
                            return app.auth().user() ? app.auth().user()->email : std::nullopt;
                        };
                        s.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
                        s.pickMedia = [&app] {
                            return AppImagePicker(app.filePicker).pickMultipleMedia().then([](const std::vector<PickedFile> &files) {
                                std::vector<std::string> paths;
                                for (const PickedFile &file : files)
                                    paths.push_back(file.path);
                                return paths;
                            });
                        };
                        s.requestNotifications = [&root, &app](const std::string &reason) {
                            auto dialogs = std::make_shared<NotificationPermissionDialogs>(root.commonDialogs());
                            return app.notificationPermission(*dialogs).requestNotificationsWithReason(&root, reason).then(
                                [dialogs](bool) {});
                        };
                        s.upload = [](const std::string &path, const std::string &name) {
                            return media::uploadXFileBunnyCDN(QString::fromStdString(path), name);
                        };
                        s.pushTicket = [](const Json &ticket) {
                            return firestore::pushSupportTicket(ticket).then([](const std::string &) {});
                        };
                        s.whileBusy = [&root](QFuture<void> work, const QString &message) {
                            return root.commonDialogs().showSpinnerWhile(std::move(work),
                                                                         SpinnerOptions{.message = message, .dismissible = false});
                        };
                        s.showAlert = [&root](const QString &title, const QString &text) {
                            return voidOf(root.commonDialogs().showAlertDialog(text, title));
                        };
                        s.showError = [&root](const QString &title, const QString &text, const QString &error) {
                            (void)root.commonDialogs().showErrorDialog(error, text, {}, title);
                        };
                        s.openLogin = [&root] { root.navigator()->push(LoginRoute(true)); };
                        s.closePage = [&root] {
                            if (root.navigator()->depth() > 1)
                                root.navigator()->popTopmost();
                        };
                        try {
                            s.supportEmail = app.editionConfig.SUPPORT_EMAIL();
                        } catch (const std::exception &error) {
                            log().warning(std::string("The edition is not configured: ") + error.what());
                        }
                        SupportPageViewModel::Arguments arguments{args->initialSubject, args->error, args->stacktrace};
                        // An empty text stands for none: the error dialog passes its fields as texts.
                        for (auto *field : {&arguments.initialSubject, &arguments.error, &arguments.stacktrace})
                            if (*field && (*field)->empty())
                                field->reset();
                        auto *model = new SupportPageViewModel(std::move(arguments), std::move(s));
                        return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/SupportPage/SupportPage.qml")),
                                        {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model)}}};
                    }});
    catalog.add({AdminDashboardRoute::kName, [&root, &app](const RouteData &) {
                        admin::AdminDashboardPageViewModel::Services s;
                        s.isAdmin = [&app] { return app.auth().isAdmin(); };
                        s.startLoads = [&root, &app] {
                            leaveRunning(&root, app.users().fetchUsers().then([](const auto &) {}), "Loading the users");
                            leaveRunning(&root, app.userEvents().fetchUserEvents(), "Loading the user events");
                        };
                        s.userById = [&app](const std::string &uid) {
                            return uid.empty() ? QtFuture::makeReadyFuture(std::optional<User>()) : app.users().getUser(uid);
                        };
                        s.userByEmail = [&app](const std::string &email) { return app.users().getUser(std::nullopt, email); };
                        s.fetchOrganization = [](const std::string &id) {
                            return id.empty() ? QtFuture::makeReadyFuture(std::optional<Organization>())
                                              : firestore::fetchOrganization(id);
                        };
                        s.openClient = [&root](const User &user) { root.navigator()->push(CoachClientRoute(user.uid)); };
                        s.showSnackbar = [&root](const QString &text) { root.snackbars().showMessage(text); };
                        s.makeList = [&root](admin::AdminDashboardPageViewModel::Tab tab, QObject *parent) {
                            return makeAdminList(root, int(tab), parent);
                        };
                        auto *model = new admin::AdminDashboardPageViewModel(std::move(s));
                        return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/AdminDashboardPage/AdminDashboardPage.qml")),
                                        {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model)}}};
                    }});
    catalog.add({AdminAiConversationDetailRoute::kName, [&root, &app](const RouteData &data) {
                        const auto args = data.argsAs<AdminAiConversationDetailRouteArgs>(&AdminAiConversationDetailRouteArgs::fromPath);
                        AiConversationLog log = args->log ? *args->log : AiConversationLog{args->logId, Json::object()};
                        admin::AdminAiConversationDetailViewModel::Services s;
                        s.getUser = [&app](const std::string &uid) { return app.users().getUser(uid); };
                        s.copyText = [](const QString &text) { QGuiApplication::clipboard()->setText(text); };
                        s.showSnackbar = [&root](const QString &text, int) { root.snackbars().showMessage(text); };
                        s.defaultAvatarUrl = services::defaultAvatarUrl();
                        auto *model = new admin::AdminAiConversationDetailViewModel(std::move(log), std::move(s));
                        return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/AdminDashboardPage/AdminAiConversationDetailPage.qml")),
                                        {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model)}}};
                    }});
}

} // namespace movara
