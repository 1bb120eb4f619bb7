#include "root/services/statistics.services.h"

#include "api/firestore/content.h"
#include "api/firestore/preset-status.h"
#include "api/firestore/workout-months.h"
#include "api/firestore/workout.h"
#include "root/services/app-services.h"
#include "components/pages/statistics-page/exercise-entries.instance.h"
#include "components/pages/statistics-page/exercise-entries.state.h"

#include <QDateTime>

namespace movara {

std::shared_ptr<statistics::ExerciseEntriesState> makeExerciseEntriesState(AppServices &app, std::optional<std::string> uid)
{
    statistics::ExerciseEntriesState::Services s;
    s.signedInUid = [&app] { return app.auth().uid(); };
    s.isCoachingPlatform = app.editionGlobals.isCoachingPlatform;
    s.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    s.presets = &app.presets();
    // The workout history is replaced at each account change, so it is looked up at each use.
    s.sharedHistoryUntil = [](int64_t from) { return WorkoutThreadState::instance().fetchWorkoutThreadUntilTimestamp(from); };
    s.fetchExercisesForWorkouts = [](const std::vector<WorkoutThread> &threads) {
        return WorkoutThreadState::instance().fetchExercisesForWorkouts(threads);
    };
    s.fetchWorkoutThreadFromTo = &firestore::fetchWorkoutThreadFromTo;
    s.fetchWorkoutThreadsBefore = &firestore::fetchWorkoutThreadOrderByCreatedAtLazyLoaded;
    s.fetchRecentPresetStatuses = &firestore::fetchRecentPresetStatuses;
    s.storePresetStatus = [](const std::string &uid, const PresetStatusGroup &group) {
        ExerciseStatusState::instance().statusesFor(uid).insert_or_assign(group.id(), group);
    };
    s.fetchExerciseEntriesWithVideo = &firestore::fetchExerciseEntriesWithVideo;
    s.fetchWorkoutMonths = &firestore::fetchWorkoutMonths;
    s.storeWorkoutMonths = &firestore::storeWorkoutMonths;
    s.fetchWorkoutThreadsById = &firestore::fetchWorkoutThreadsById;
    return std::make_shared<statistics::ExerciseEntriesState>(std::move(s), std::move(uid));
}

void installStatisticsState(AppServices &app)
{
    statistics::ExerciseEntriesInstance::install([&app] { return makeExerciseEntriesState(app, std::nullopt); });
    app.resets.join(ResetStep::exerciseEntries, [] { statistics::ExerciseEntriesInstance::reset(); });
}

void uninstallStatisticsState()
{
    statistics::ExerciseEntriesInstance::install({});
}

} // namespace movara
