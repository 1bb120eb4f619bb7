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
#include "components/pages/page-urls.h"
#include "components/pages/statistics-page/all-logged-exercises.view-model.h"
#include "components/pages/statistics-page/exercise-entries.instance.h"
#include "components/pages/statistics-page/exercise-recording-library-page.view-model.h"
#include "components/pages/statistics-page/statistics-page.view-model.h"
#include "utils/personal-records-switch.h"
#include "utils/when-done.h"
#include "root/root-context.h"
#include "root/services/root-services.h"
#include "root/services/statistics-pages.service.h"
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

} // namespace

void installStatisticsPages(PageCatalog &catalog, RootContext &root)
{
    AppServices &app = root.app();
    const auto openStatistics = [&root](const std::string &presetId, std::shared_ptr<const ExercisePreset> preset,
                                        const std::optional<std::string> &uid) {
        root.services().statisticsPages().openStatistics(presetId, std::move(preset), uid);
    };
    catalog.add({StatisticsRoute::kName, [&root](const RouteData &) {
                        auto *model = root.services().statisticsPages().makePage(stateFor(nullptr), std::nullopt);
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
                        s.fetchExerciseEntriesForPresetIdFinishedIn =
                            [](const std::string &uid, const std::string &presetId,
                               const statistics::BaseExerciseStatisticsState::FinishedSpan &span) {
                                return firestore::fetchExerciseEntriesForPresetIdFinishedIn(uid, presetId, span.after,
                                                                                          span.until);
                            };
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
                        page.router = root.navigator();
                        page.signedInUid = [&app] { return app.auth().uid(); };
                        page.recordingGrid = root.services().statisticsPages().recordingGrid();
                        auto *model = new statistics::BaseExerciseStatisticsPageViewModel(std::move(state), std::move(page));
                        return PageSpec{
                            exerciseStatisticsPageUrl(),
                            {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model)}}};
                    }});
    catalog.add({ExerciseRecordingLibraryRoute::kName, [&root, &app](const RouteData &data) {
                        const auto args =
                            data.argsAs<ExerciseRecordingLibraryRouteArgs>(&ExerciseRecordingLibraryRouteArgs::fromPath);
                        auto *model = new statistics::ExerciseRecordingLibraryPageViewModel(
                            stateFor(args->state), root.services().statisticsPages().recordingGrid(),
                            [&app] { return app.auth().uid().has_value(); });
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
