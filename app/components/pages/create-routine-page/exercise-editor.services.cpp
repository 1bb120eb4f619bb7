#include "components/pages/create-routine-page/exercise-editor.services.h"

#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"
#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/alternatives-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-workout-list.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "utils/compare-model-utils.h"
#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara::exerciseeditors {

namespace {

Json editorJsonOf(const DragListExercise &exercise)
{
    if (exercise.plan)
        return exerciseToJson(exercise.plan.get()).value_or(Json());
    if (exercise.log)
        return exerciseToJsonWorkout(*exercise.log);
    return Json();
}

} // namespace

DragListExercise copyOf(const DragListExercise &exercise)
{
    if (exercise.plan)
        return {exerciseFromJson(editorJsonOf(exercise)), {}};
    if (exercise.log)
        return {{}, exerciseFromJsonWorkout(editorJsonOf(exercise))};
    return {};
}

namespace {

/// Both sides of one kind, by that kind's sameness rule; sides of different kinds differ.
template <typename Kind, typename Entry> std::optional<bool> sameAs(const Entry &a, const Entry &b, bool (*same)(const Kind &, const Kind &))
{
    const Kind *left = a.template as<Kind>();
    const Kind *right = b.template as<Kind>();
    if (!left && !right)
        return std::nullopt;
    return left && right && same(*left, *right);
}

} // namespace

bool isSameEditedExercise(const DragListExercise &a, const DragListExercise &b)
{
    if (a.plan && b.plan) {
        if (const auto superset = sameAs<SupersetExerciseRoutine>(a.plan, b.plan, &isSameSupersetExercise))
            return *superset;
        if (const auto alternatives = sameAs<AlternativesExerciseRoutine>(a.plan, b.plan, &isSameAlternativesExercise))
            return *alternatives;
        return sameAs<BaseExerciseRoutine>(a.plan, b.plan, &isSameBaseExercise).value_or(false);
    }
    if (a.log && b.log) {
        if (const auto superset = sameAs<SupersetExerciseWorkout>(a.log, b.log, &isSameSupersetExercise))
            return *superset;
        if (const auto alternatives = sameAs<AlternativesExerciseWorkout>(a.log, b.log, &isSameAlternativesExercise))
            return *alternatives;
        return sameAs<BaseExerciseWorkout>(a.log, b.log, &isSameBaseExercise).value_or(false);
    }
    return !a.isSet() && !b.isSet();
}

QString displayedName(const DragListExercise &exercise)
{
    return exercise.isSet() ? QString::fromStdString(exercise.get()->localizedName()) : QString();
}

void leaveGroupEditor(const QObject *editor, bool changed, const ExerciseEditorServices &services, const QString &question,
                      std::function<void()> leave)
{
    if (!changed) {
        leave();
        return;
    }
    if (!services.confirm)
        return;
    whenDone(
        editor, services.confirm(question),
        [leave](const std::optional<bool> &confirmed) {
            if (confirmed.value_or(false))
                leave();
        },
        [](const std::exception &error) { log().warning(std::string("The return question failed: ") + error.what()); });
}

} // namespace movara::exerciseeditors
