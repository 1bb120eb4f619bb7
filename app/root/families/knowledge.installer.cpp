// The knowledge pages on the root: the relational database's lecture pages, the App's lecture holders, the
// organisation's courses, and this root's navigator, dialogs and clipboard.
#include "api/dataconnect/lectures-db-dataconnect.h"
#include "api/firestore/courses.h"
#include "api/storage.h"
#include "root/services/app-services.h"
#include "api/remote_config.h"
#include "auto_router/client-routes.h"
#include "auto_router/coach-routes.h"
#include "blocs/auth.state.h"
#include "blocs/presets.state.h"
#include "blocs/workout.bloc.h"
#include "components/pages/knowledge/knowledge-pages.h"
#include "components/pages/knowledge/knowledge-services.h"
#include "components/pages/knowledge/preset-page.view-model.h"
#include "components/pages/workout-page/workout-player-appbar.view-model.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/feedback/snackbar-host.h"
#include "root/services/workout-page-wiring.h"
#include "components/shared/lists/kit-list-feedback.h"
#include "models/services/model-services.h"
#include "models/unique-id.h"
#include "utils/assets.h"
#include "root/root-context.h"
#include "root/services/members.service.h"
#include "root/services/root-services.h"
#include "auto_router/stack-router.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>

namespace movara {

namespace {

knowledge::KnowledgeServices knowledgePagesServices(RootContext &root)
{
    AppServices &app = root.app();
    knowledge::KnowledgeServices s;
    s.lecturePages = {&dataconnect::fetchLecturesPaginatedDataConnect,
                      [](const std::string &query, int64_t limit, int64_t offset, bool ascending,
                         const std::optional<std::string> &sortKey) {
                          return dataconnect::searchLecturesPaginatedDataConnect(query, limit, offset, ascending, sortKey);
                      }};
    s.getLecture = [&app](const std::string &id) { return app.lectures().getLecture(id); };
    s.deleteLecture = [&app](const Tutor &lecture) { return app.lectures().deleteLecture(lecture); };
    s.openLecture = [&root](const std::string &id) { root.navigator()->push(LectureRoute(id)); };
    s.goBack = [&root] {
        StackRouter *navigator = root.navigator();
        workoutGoBackOrHome(*navigator, *navigator);
    };
    s.openLectureEditor = [&root](std::shared_ptr<const Tutor> lecture, const std::string &id) {
        return root.pushUntilClosed(EditLectureRoute(std::move(lecture), id));
    };
    s.openBulkCreation = [&root] { root.navigator()->push(BulkLectureAiCreationRoute()); };
    // The remote switch reads "none" while no language model server is configured on this device.
    s.aiConfigured = [&app] { return app.editionConfig.ALLOW_AI_ASSISTANT.value_or("none") != "none"; };
    s.aiConfiguredChanges = [](QObject *context, std::function<void()> changed) {
        remote_config::remoteConfigVersion().listen(context, [changed](int) { changed(); });
    };
    s.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    s.webUrl = [&app] { return QString::fromStdString(app.editionConfig.APP_WEB_URL()); };
    s.copyToClipboard = [](const QString &text) { QGuiApplication::clipboard()->setText(text); };
    s.pickClients = [&root](const std::vector<std::string> &initial) {
        return root.services().members().pickClients(std::set<std::string>(initial.begin(), initial.end()));
    };
    s.editorServices = [&root, &app] {
        return EditLectureState::Services{
            .uid = [&app] { return app.auth().uid(); },
            .nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); },
            .newId = &generateUniqueId,
            .saveLecture = [&app](const Tutor &lecture, bool finalize) { return app.lectures().addOrUpdateLecture(lecture, finalize); },
            .deleteLecture = [&app](const Tutor &lecture) { return app.lectures().deleteLecture(lecture); },
            .uploadAttachment =
                [](std::shared_ptr<FileAttachment> attachment, std::function<void(double)> onProgress) {
                    media::UploadOptions options;
                    options.onProgress = std::move(onProgress);
                    return media::uploadAttachmentFileBunnyCDN(std::move(attachment), std::move(options));
                },
            .withUploadProgress =
                [&root](std::function<QFuture<void>(std::function<double(double)>)> task, const QString &message) {
                    return root.commonDialogs().showUploadProgressWhile<void>(task, message);
                },
            .whileBusy = [&root](QFuture<void> work, const QString &message) {
                return root.commonDialogs().showSpinnerWhile(std::move(work), {.message = message});
            },
            .confirm = [&root](const QString &title, const QString &text) { return root.services().listFeedback().confirm(title, text); },
            .askUnsavedChanges = [&root] { return root.commonDialogs().showUnsavedChangesDialog(); },
            .showError = [&root](const QString &message) { (void)root.commonDialogs().showErrorDialog(message); },
            .showSuccess = [&root](const QString &message) { root.snackbars().showSuccess(message); },
            .close =
                [&root] {
                    StackRouter *navigator = root.navigator();
                    if (navigator->currentRouteName() == QLatin1String(EditLectureRoute::kName))
                         navigator->pop();
                },
            // No assistant holds lectures yet, so no provisional record is ever written.
            .replaceInConversationHistory = {},
            .logSevere = [](const std::string &message) { log().severe(message); },
        };
    };
    s.courses = knowledge::CourseServices{
        .organizationCourses = &firestore::fetchOrganizationCourses,
        .assignedCourses = [&app]() -> QFuture<std::vector<Course>> {
            const std::optional<std::string> uid = app.auth().uid();
            if (!uid)
                return QtFuture::makeReadyFuture(std::vector<Course>{});
            return firestore::fetchAssignedCourses(*uid);
        },
        .saveCourse = &firestore::pushCourse,
        .deleteCourse = [](const Course &course) { return firestore::deleteCourse(course.id); },
        .getCourse = &firestore::fetchCourse,
        .openEditor = [&root](std::optional<Course> course) {
            const std::string id = course ? course->id : std::string("new");
            std::shared_ptr<const Course> initial = course ? std::make_shared<const Course>(std::move(*course)) : nullptr;
            return root.pushUntilClosed(EditCourseRoute(std::move(initial), id));
        },
        .closeEditor =
            [&root] {
                StackRouter *navigator = root.navigator();
                if (navigator->currentRouteName() == QLatin1String(EditCourseRoute::kName))
                    navigator->pop();
            },
        .organizationLectures = [] {
            return dataconnect::searchLecturesDataConnect("").then(
                [](const std::optional<std::vector<Tutor>> &lectures) { return lectures.value_or(std::vector<Tutor>{}); });
        },
        .getLecture = [&app](const std::string &id) { return app.lectures().getLecture(id); },
        .pickClients = s.pickClients,
        .openLecture = s.openLecture,
        .confirm = [&root](const QString &title, const QString &text) { return root.services().listFeedback().confirm(title, text); },
        .askUnsavedChanges = [&root] { return root.commonDialogs().showUnsavedChangesDialog(); },
        .showSuccess = [&root](const QString &message) { root.snackbars().showSuccess(message); },
        .uid = [&app] { return app.auth().uid(); },
        .organizationId = [] { return services::currentOrganizationId(); },
        .nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); },
        .newId = &generateUniqueId,
    };
    s.bulk = &app.bulkLectureCreation();
    s.dialogs = &root.commonDialogs();
    s.snackbars = &root.snackbars();
    s.listFeedback = &root.services().listFeedback();
    return s;
}

knowledge::PresetPageServices presetPageServices(RootContext &root)
{
    AppServices &app = root.app();
    knowledge::PresetPageServices s;
    s.getPreset = [&app](const std::string &id) { return app.presets().getPreset(id); };
    s.webUrl = [&app] { return QString::fromStdString(app.editionConfig.APP_WEB_URL()); };
    s.copyToClipboard = [](const QString &text) { QGuiApplication::clipboard()->setText(text); };
    s.showMessage = [&root](const QString &message) { root.snackbars().showMessage(message); };
    s.signedIn = [&app] { return app.auth().uid().has_value(); };
    s.showNotSignedIn = [&root] { (void)root.commonDialogs().showNotSignedInDialog(); };
    s.openStatistics = [&root](const std::string &presetId, std::shared_ptr<const ExercisePreset> preset) {
        root.navigator()->push(BaseExerciseStatisticsRoute(presetId, std::move(preset)));
    };
    s.openEditor = [&root](std::shared_ptr<const ExercisePreset> preset, const std::string &id) {
        return root.pushUntilClosed(EditExercisePresetRoute(std::move(preset), id));
    };
    s.goBack = [&root] {
        StackRouter *navigator = root.navigator();
        workoutGoBackOrHome(*navigator, *navigator);
    };
    s.workoutPlayer = [] {
        WorkoutBloc *bloc = WorkoutBloc::Instance::find();
        return bloc ? bloc->workoutPlayer() : nullptr;
    };
    s.watchWorkout = [](QObject *receiver, std::function<void()> changed) {
        WorkoutBloc *bloc = WorkoutBloc::Instance::find();
        return bloc ? QObject::connect(bloc, &WorkoutBloc::workoutChanged, receiver, std::move(changed)) : QMetaObject::Connection();
    };
    s.makeWorkoutControls = [&root](WorkoutPlayer &player, QObject *parent) {
        return root.services().workoutPage().makeFloatingControls(player, parent);
    };
    s.logSevere = [](const std::string &message) { log().severe(message); };
    return s;
}

} // namespace

void installKnowledgePages(PageCatalog &catalog, RootContext &root)
{
    knowledge::addKnowledgePages(catalog, [&root] { return knowledgePagesServices(root); });
    knowledge::addPresetPage(catalog, [&root] { return presetPageServices(root); });
}

} // namespace movara
