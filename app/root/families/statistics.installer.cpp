// The statistics tab and its list of every logged exercise on the root, over the statistics state of the
// signed-in user.
#include "root/services/app-services.h"
#include "auto_router/client-routes.h"
#include "auto_router/page-catalog.h"
#include "api/firestore/content.h"
#include "auto_router/navigation-shortcuts.h"
#include "auto_router/routed-page.h"
#include "blocs/exercise-status.state.h"
#include "blocs/progress-media.state.h"
#include "blocs/schedule.state.h"
#include "blocs/unified-timeline.state.h"
#include "blocs/users.state.h"
#include "blocs/workout-thread.state.h"
#include "components/pages/base-exercise-statisitcs-page/base-exercise-statistics-page.view-model.h"
#include "components/pages/statistics-page/all-logged-exercises.view-model.h"
#include "components/pages/statistics-page/exercise-entries.instance.h"
#include "components/pages/statistics-page/exercise-recording-library-page.view-model.h"
#include "components/pages/statistics-page/statistics-page.view-model.h"
#include "utils/personal-records-switch.h"
#include "utils/when-done.h"
#include "root/root-context.h"
#include "root/services/root-services.h"
#include "root/services/standalone-submissions.service.h"
#include "auto_router/stack-router.h"
#include "components/shared/dialogs/common-dialogs.h"

#include <QDateTime>
#include <QPointer>
#include <QPromise>
#include <QLocale>
#include <QTimeZone>

#include <algorithm>
#include <filesystem>

namespace movara {

namespace {

/// The state a page was opened with, shared while the page lives; the signed-in user's when none was given.
std::shared_ptr<statistics::ExerciseEntriesState> stateFor(statistics::ExerciseEntriesState *given)
{
    std::shared_ptr<statistics::ExerciseEntriesState> current = statistics::ExerciseEntriesInstance::get();
    if (!given || given == current.get())
        return current;
    // A state its opener keeps alive, such as a coach's view of a client.
    return std::shared_ptr<statistics::ExerciseEntriesState>(given, [](statistics::ExerciseEntriesState *) {});
}

statistics::ExerciseRecordingGridViewModel::Services recordingGridServices(RootContext &root)
{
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

} // namespace

void installStatisticsPages(PageCatalog &catalog, RootContext &root)
{
    AppServices &app = root.app();
    // The activity timeline of the tab's user: its rows open the workout log and a recording's set page.
    const auto installTimeline = [&root, &app](statistics::UnifiedActivityTimelineViewModel::Services &s) {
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
    };
    const auto openStatistics = [&root](const std::string &presetId, std::shared_ptr<const ExercisePreset> preset,
                                        const std::optional<std::string> &uid) {
        root.navigator()->push(BaseExerciseStatisticsRoute(presetId, std::move(preset), uid));
    };
    catalog.add({StatisticsRoute::kName, [&root, &app, openStatistics, installTimeline](const RouteData &) {
                        std::shared_ptr<statistics::ExerciseEntriesState> state = stateFor(nullptr);
                        statistics::StatisticsPageViewModel::Services s;
                        s.signedInUid = [&app] { return app.auth().uid(); };
                        s.isFemale = [&app] {
                            const auto &user = app.auth().user();
                            return user && user->gender && *user->gender != 0;
                        };
                        s.loadRecentWorkouts = [](const std::string &uid) {
                            return WorkoutThreadState::instance().loadRecentWorkouts(uid);
                        };
                        s.personalRecordsShown = kPersonalRecordsShown;
                        // The statuses are replaced at each account change, so they are looked up at each use.
                        s.recentRecords.statusesFor = [](const std::optional<std::string> &uid) -> const PresetStatusGroups & {
                            return ExerciseStatusState::instance().statusesFor(uid);
                        };
                        s.recentRecords.cachedPreset = [&app](const std::string &id) -> std::shared_ptr<const ExercisePreset> {
                            return app.presets().getCachedPreset(id);
                        };
                        s.recentRecords.openStatistics = openStatistics;
                        s.personalProgram = []() -> SchedulePtr {
                            ScheduleStatusState *schedules = ScheduleStatusState::Instance::find();
                            return schedules ? schedules->personalProgram() : nullptr;
                        };
                        s.loggedExercises.presets = &app.presets();
                        s.loggedExercises.openStatistics = openStatistics;
                        // The exercise library's picker is a view still to come.
                        s.loggedExercises.openSearch = [&root] { root.commonDialogs().showUnimplementedDialog(); };
                        s.loggedExercises.openAll = [&root, raw = state.get()] {
                            root.navigator()->push(AllLoggedExercisesRoute(raw));
                        };
                        s.recordings.isCoachingPlatform = app.editionGlobals.isCoachingPlatform;
                        // The page's own set, recorded while the page is shown.
                        auto page = std::make_shared<QPointer<QObject>>();
                        s.recordings.startSubmission = [&root, &app, page] {
                            const std::optional<std::string> uid = app.auth().uid();
                            if (!uid || !app.auth().user())
                                return;
                            whenDone(&root,
                                     root.services().standaloneSubmissions().start(*uid, *app.auth().user(),
                                                                                   [page] { return !page->isNull(); }),
                                     [] {}, [&root](const std::exception &error) {
                                         (void)root.commonDialogs().showErrorDialog(QString::fromUtf8(error.what()));
                                     });
                        };
                        s.recordings.openLibrary = [&root, raw = state.get()] {
                            root.navigator()->push(ExerciseRecordingLibraryRoute(raw));
                        };
                        s.recordings.grid = recordingGridServices(root);
                        installTimeline(s.timeline);
                        auto *model = new statistics::StatisticsPageViewModel(std::move(state), std::move(s));
                        *page = model;
                        QObject::connect(&app.auth(), &AuthState::userChanged, model, &statistics::StatisticsPageViewModel::changed);
                        QObject::connect(&ProgressMediaState::instance(), &ProgressMediaState::workoutMediaChanged, model->timeline(),
                                         &statistics::UnifiedActivityTimelineViewModel::photosChanged);
                        return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/StatisticsPage/StatisticsPage.qml")),
                                        {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model)}}};
                    }});
    catalog.add({BaseExerciseStatisticsRoute::kName, [&root, &app](const RouteData &data) {
                        const auto args =
                            data.argsAs<BaseExerciseStatisticsRouteArgs>(&BaseExerciseStatisticsRouteArgs::fromPath);
                        const std::string presetId = args->presetId ? *args->presetId
                                                     : args->preset ? args->preset->id
                                                                    : std::string();
                        statistics::BaseExerciseStatisticsState::Services s;
                        s.signedInUid = [&app] { return app.auth().uid(); };
                        s.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
                        s.presets = &app.presets();
                        s.fetchExerciseEntriesForPresetId = &firestore::fetchExerciseEntriesForPresetId;
                        // The statuses are replaced at each account change, so they are looked up at each use.
                        s.getPresetStatus = [](const std::string &id, const std::string &uid) {
                            return ExerciseStatusState::instance().getPresetStatus(id, uid);
                        };
                        auto state = std::make_unique<statistics::BaseExerciseStatisticsState>(std::move(s), args->preset,
                                                                                               presetId, args->userId);
                        statistics::BaseExerciseStatisticsPageViewModel::Services page;
                        page.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
                        page.personalRecordsShown = kPersonalRecordsShown;
                        page.openWorkoutLog = [&root](const std::string &threadId) {
                            root.navigator()->push(WorkoutLogRoute({.workoutThreadId = threadId}));
                        };
                        page.openTutor = [&root](const std::string &id) { root.navigator()->push(PresetRoute(id)); };
                        auto *model = new statistics::BaseExerciseStatisticsPageViewModel(std::move(state), std::move(page));
                        return PageSpec{
                            QUrl(QStringLiteral("qrc:/qt/qml/Movara/BaseExerciseStatisitcsPage/BaseExerciseStatisticsPage.qml")),
                            {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model)}}};
                    }});
    catalog.add({ExerciseRecordingLibraryRoute::kName, [&root, &app](const RouteData &data) {
                        const auto args =
                            data.argsAs<ExerciseRecordingLibraryRouteArgs>(&ExerciseRecordingLibraryRouteArgs::fromPath);
                        auto *model = new statistics::ExerciseRecordingLibraryPageViewModel(
                            stateFor(args->state), recordingGridServices(root), [&app] { return app.auth().uid().has_value(); });
                        return PageSpec{
                            QUrl(QStringLiteral("qrc:/qt/qml/Movara/StatisticsPage/ExerciseRecordingLibraryPage.qml")),
                            {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model)}}};
                    }});
    catalog.add({AllLoggedExercisesRoute::kName, [&app, openStatistics](const RouteData &data) {
                        const auto args = data.argsAs<AllLoggedExercisesRouteArgs>(&AllLoggedExercisesRouteArgs::fromPath);
                        auto *model = new statistics::AllLoggedExercisesViewModel(stateFor(args->state), &app.presets(),
                                                                                 openStatistics);
                        return PageSpec{
                            QUrl(QStringLiteral("qrc:/qt/qml/Movara/StatisticsPage/AllLoggedExercisesListItem.qml")),
                            {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model)}}};
                    }});
}

} // namespace movara
