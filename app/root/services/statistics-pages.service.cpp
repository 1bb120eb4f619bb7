// The statistics views over the root: the tab of the signed-in user and the statistics block of a coach's
// client page.
#include "root/services/statistics-pages.service.h"

#include "auto_router/client-routes.h"
#include "auto_router/navigation-shortcuts.h"
#include "auto_router/routed-page.h"
#include "auto_router/stack-router.h"
#include "blocs/exercise-status.state.h"
#include "blocs/progress-media.state.h"
#include "blocs/schedule.state.h"
#include "blocs/unified-timeline.state.h"
#include "blocs/users.state.h"
#include "blocs/workout-thread.state.h"
#include "components/pages/statistics-page/exercise-entries.state.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "root/root-context.h"
#include "root/services/app-services.h"
#include "root/services/root-services.h"
#include "root/services/standalone-submission.ui.h"
#include "root/services/standalone-submissions.service.h"
#include "utils/personal-records-switch.h"
#include "utils/when-done.h"

#include <QLocale>
#include <QPointer>
#include <QPromise>
#include <QTimeZone>

#include <algorithm>
#include <filesystem>

namespace movara {

StatisticsPages::StatisticsPages(RootContext &root) : m_root(root) {}

void StatisticsPages::openStatistics(const std::string &presetId, std::shared_ptr<const ExercisePreset> preset,
                                     const std::optional<std::string> &uid)
{
    m_root.navigator()->push(BaseExerciseStatisticsRoute(presetId, std::move(preset), uid));
}

statistics::StatisticsPageViewModel *StatisticsPages::makePage(std::shared_ptr<statistics::ExerciseEntriesState> state,
                                                               std::optional<User> client, QObject *parent)
{
    RootContext &root = m_root;
    AppServices &app = root.app();
    const auto openStatistics = [this](const std::string &presetId, std::shared_ptr<const ExercisePreset> preset,
                                       const std::optional<std::string> &uid) {
        this->openStatistics(presetId, std::move(preset), uid);
    };
    statistics::StatisticsPageViewModel::Services s;
    if (client) {
        // A client's statistics show in one block of the client page: no paging of older workouts, and the
        // client's own body.
        s.isFemale = [female = client->gender && *client->gender != 0] { return female; };
    } else {
        s.signedInUid = [&app] { return app.auth().uid(); };
        s.isFemale = [&app] {
            const auto &user = app.auth().user();
            return user && user->gender && *user->gender != 0;
        };
        s.loadRecentWorkouts = [](const std::string &uid) {
            return WorkoutThreadState::instance().loadRecentWorkouts(uid);
        };
        s.personalProgram = []() -> SchedulePtr {
            ScheduleStatusState *schedules = ScheduleStatusState::Instance::find();
            return schedules ? schedules->personalProgram() : nullptr;
        };
    }
    s.personalRecordsShown = kPersonalRecordsShown;
    // The statuses are replaced at each account change, so they are looked up at each use.
    s.recentRecords.statusesFor = [](const std::optional<std::string> &uid) -> const PresetStatusGroups & {
        return ExerciseStatusState::instance().statusesFor(uid);
    };
    s.recentRecords.cachedPreset = [&app](const std::string &id) -> std::shared_ptr<const ExercisePreset> {
        return app.presets().getCachedPreset(id);
    };
    s.recentRecords.openStatistics = openStatistics;
    s.loggedExercises.presets = &app.presets();
    s.loggedExercises.openStatistics = openStatistics;
    s.loggedExercises.pickPreset = [&root](const QString &title) { return root.services().presetPicker().pickPreset(title); };
    s.loggedExercises.openAll = [&root, raw = state.get()] { root.navigator()->push(AllLoggedExercisesRoute(raw)); };
    s.recordings.isCoachingPlatform = app.editionGlobals.isCoachingPlatform;
    // The set is recorded for the page's user (the client on a client page) while the page is shown.
    auto page = std::make_shared<QPointer<QObject>>();
    s.recordings.startSubmission = [&root, &app, page, client] {
        const std::optional<std::string> uid = client ? std::optional<std::string>(client->uid) : app.auth().uid();
        const std::optional<User> owner = client ? client : app.auth().user();
        if (!uid || !owner)
            return;
        whenDone(&root,
                 root.services().standaloneSubmissions().start(*uid, *owner, [page] { return !page->isNull(); }),
                 [] {}, [&root](const std::exception &error) {
                     (void)root.commonDialogs().showErrorDialog(QString::fromUtf8(error.what()));
                 });
    };
    s.recordings.openLibrary = [&root, raw = state.get()] { root.navigator()->push(ExerciseRecordingLibraryRoute(raw)); };
    s.recordings.grid = recordingGrid();
    installTimeline(s.timeline);
    auto *model = new statistics::StatisticsPageViewModel(std::move(state), std::move(s), parent);
    *page = model;
    if (!client)
        QObject::connect(&app.auth(), &AuthState::userChanged, model, &statistics::StatisticsPageViewModel::changed);
    QObject::connect(&ProgressMediaState::instance(), &ProgressMediaState::workoutMediaChanged, model->timeline(),
                     &statistics::UnifiedActivityTimelineViewModel::photosChanged);
    return model;
}

/// The activity timeline of the page's user: its rows open the workout log and a recording's set page.
void StatisticsPages::installTimeline(statistics::UnifiedActivityTimelineViewModel::Services &s)
{
    RootContext &root = m_root;
    AppServices &app = root.app();
    s.signedInUid = [&app] { return app.auth().uid(); };
    s.timeZone = QTimeZone::systemTimeZone();
    s.locale = QLocale();
    s.cachedUser = [](const std::string &uid) { return UsersState::instance().getUserById(uid); };
    s.fetchUser = [](const std::string &uid) { return UsersState::instance().getUser(uid); };
    s.timelineFor = [](const std::string &uid) -> UnifiedTimelineState & { return UnifiedTimelineState::forUid(uid); };
    s.defaultAvatarUrl = QStringLiteral("qrc:/qt/qml/Movara/StatisticsPage/assets/default-avatar.svg");
    s.rows.photosForWorkout = [](const std::string &uid, const std::string &workoutId) {
        return ProgressMediaState::instance().streamForWorkout(uid, workoutId);
    };
    s.rows.openWorkoutLog = [&root](std::shared_ptr<const WorkoutThread> thread) {
        root.navigator()->push(
            WorkoutLogRoute({.workoutThread = std::move(thread), .showAppBar = true, .isAfterWorkout = false}));
    };
    s.rows.openExerciseSet = [&root, &app](std::shared_ptr<const BaseExerciseWorkout> exercise,
                                           std::shared_ptr<const ExerciseSet> set) {
        navigation::openExerciseSetPage(*root.navigator(),
                                        navigation::SignedInUser{app.auth().uid(), app.auth().isCoach()},
                                        {.exercise = std::move(exercise), .exerciseSet = std::move(set)});
    };
}

statistics::ExerciseRecordingGridViewModel::Services StatisticsPages::recordingGrid()
{
    RootContext &root = m_root;
    AppServices &app = root.app();
    statistics::ExerciseRecordingGridViewModel::Services s;
    s.fileExists = [](const FileAttachment::LocalFile &file) {
        std::error_code ignored;
        return std::filesystem::is_regular_file(file, ignored);
    };
    s.signedInUid = [&app] { return app.auth().uid(); };
    s.isCoachingPlatform = app.editionGlobals.isCoachingPlatform;
    s.frameOf = [&app](const std::string &path) {
        return app.mediaProcessing.extractImageFromVideo(0, VideoFile{path, std::nullopt, std::nullopt}, 80);
    };
    // The set note page of the set; done when that page has left the stack.
    s.openSet = [&root, &app](const BaseExerciseWorkout &entry, const ExerciseSet &set) {
        StackRouter *navigator = root.navigator();
        auto promise = std::make_shared<QPromise<void>>();
        promise->start();
        QFuture<void> closed = promise->future();
        if (!navigation::openExerciseSetPage(*navigator, navigation::SignedInUser{app.auth().uid(), app.auth().isCoach()},
                                             {.exercise = std::make_shared<const BaseExerciseWorkout>(entry),
                                              .exerciseSet = std::make_shared<const ExerciseSet>(set)})) {
            promise->finish();
            return closed;
        }
        QPointer<QObject> page = navigator->top();
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(navigator, &StackRouter::stackChanged, navigator, [navigator, page, promise, connection] {
            const auto &stack = navigator->stack();
            if (page && std::find(stack.begin(), stack.end(), page.data()) != stack.end())
                return;
            QObject::disconnect(*connection);
            promise->finish();
        });
        return closed;
    };
    return s;
}

} // namespace movara
