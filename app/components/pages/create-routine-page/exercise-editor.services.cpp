#include "components/pages/create-routine-page/exercise-editor.services.h"

#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-workout-list.h"
#include "utils/canonical-json.h"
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

std::string comparableText(const DragListExercise &exercise, std::initializer_list<const char *> ignored)
{
    Json json = editorJsonOf(exercise);
    if (json.is_object()) {
        for (const char *key : ignored)
            json.erase(key);
    }
    return canonicalJsonText(json);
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
