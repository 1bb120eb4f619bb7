// The chat views on the root: what they reach of the App, the thread list page and the conversation pages.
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
#include "components/pages/page-urls.h"
#include "components/pages/workout-log-page/workout-log.view-model.h"
#include "root/services/content-pages.services.h"
#include "root/services/standalone-submission.ui.h"
#include "sdk/file-picker.client.h"
#include "utils/when-done.h"
#include "root/root-context.h"
#include "root/services/chat-pages.service.h"
#include "root/services/content-search-dialogs.service.h"
#include "root/services/root-services.h"
#include "root/services/set-note-pages.service.h"
#include "auto_router/stack-router.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/social/shared-content-route.h"
#include "blocs/assessment-form.state.h"
#include "utils/logging.h"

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

void installChatPages(PageCatalog &catalog, RootContext &root)
{
    AppServices &app = root.app();
    Messaging::Services s;
    s.signedInUid = [&app] { return app.auth().uid(); };
    s.isAdmin = [&app] { return app.auth().isAdmin(); };
    s.isCoach = [&app] { return app.auth().isCoach(); };
    s.isCoachingPlatform = app.editionGlobals.isCoachingPlatform;
    s.getUser = [](const std::string &uid) { return UsersState::instance().getUser(uid); };
    s.openChat = [&root](const ChatOpening &opening) { root.navigator()->push(ChatThreadRoute(chatRouteOf(opening))); };
    s.openExerciseSetNotePage = [&root, &app](const SetNoteOpening &opening) -> QFuture<void> {
        navigation::ExerciseSetPageOptions options;
        options.exercise = opening.exercise;
        options.exerciseSet = opening.exerciseSet;
        options.messageThread = opening.thread ? std::make_shared<const MessageThread>(*opening.thread) : nullptr;
        options.submissionMessage = opening.message ? std::make_shared<const Message>(*opening.message) : nullptr;
        const navigation::SignedInUser user{app.auth().uid(), app.auth().isCoach()};
        const PageRouteInfo route = navigation::exerciseSetRoute(user, options);
        if (!opening.isPeek)
            return root.pushUntilClosed(route);
        const auto args = std::dynamic_pointer_cast<const ExerciseSetNoteRouteArgs>(route.args);
        return args ? root.services().setNotePages().showPeek(*args) : QtFuture::makeReadyFuture();
    };
    s.openWorkoutLog = [&root](const WorkoutThread &thread) {
        WorkoutLogRoute::Options options;
        options.workoutThread = std::make_shared<const WorkoutThread>(thread);
        root.navigator()->push(WorkoutLogRoute(options));
    };
    s.openLink = [&root](const QString &address) {
        leaveRunning(&root, launchURL(address.toStdString()), "Opening a link of a message");
    };
    s.openContent = [&root](const QString &contentType, const QString &id) {
        const std::string key = id.toStdString();
        QPointer<StackRouter> navigator = root.navigator();
        if (contentType != QLatin1String("assessmentForm")) {
            if (const auto route = sharedContentRoute(contentType, key))
                navigator->push(*route);
            return;
        }
        // A form that cannot be loaded opens nothing and says nothing: the card stays as it is.
        whenDone(
            navigator.data(), AssessmentFormState::instance().get(key),
            [navigator](const std::optional<AssessmentFormTemplate> &formTemplate) {
                if (formTemplate && navigator)
                    navigator->push(sharedAssessmentFormRoute(*formTemplate));
            },
            [](const std::exception &error) { log().info(std::string("A shared assessment form did not load: ") + error.what()); });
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
    s.pickContent = [&root] {
        ContentSearchDialogs &search = root.services().contentSearch();
        return search.showSelection().then([](const std::optional<TaggableContent> &picked) -> std::optional<ContentAttachment> {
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
    s.showUploadProgress = [&root](const QString &message) {
        auto shown = std::make_shared<CommonDialogs::ShownProgress>(root.commonDialogs().showUploadProgressDialog(message));
        return UploadProgress{
            .setValue = [shown](double fraction) {
                if (shown->progress)
                    shown->progress->setValue(fraction);
            },
            .close = [&root, shown] {
                if (root.dialogs().isOpen(shown->id))
                    root.dialogs().close(shown->id, {});
            },
        };
    };
    s.showError = [&root](const QString &title, const QString &message, const QString &error) {
        (void)root.commonDialogs().showErrorDialog(error, message, {}, title);
    };
    app.messaging.setServices(std::move(s));
    QObject::connect(&app.auth(), &AuthState::userChanged, &app.messaging, &Messaging::accountMayHaveChanged);

    catalog.add({ChatThreadListRoute::kName, [&root](const RouteData &) {
                        return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/ChatThreadListPage/ChatThreadListPage.qml")),
                                        {{QStringLiteral("model"),
                                          QVariant::fromValue<QObject *>(root.services().chatPages().makeThreadList())}}};
                    }});
    catalog.add({ChatThreadRoute::kName, [&root](const RouteData &data) {
                        const auto args = data.argsAs<ChatThreadRouteArgs>(&ChatThreadRouteArgs::fromPath);
                        return PageSpec{chatThreadPageUrl(),
                                        {{QStringLiteral("model"),
                                          QVariant::fromValue<QObject *>(root.services().chatPages().makeChatPage(*args))}}};
                    }});
}

} // namespace movara
