#include "components/pages/workout-page/next-exercise-preview-compact.component.h"

#include "components/shared/exercises/exercise-card.h"
#include "components/shared/exercises/exercise-video.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-workout-list.h"
#include "players/base-exercise.player.a.h"
#include "players/workout.player.h"

namespace movara {

NotCurrentDisclaimerLook notCurrentDisclaimer(BaseExercisePlayer *viewed, WorkoutPlayer &workoutPlayer)
{
    NotCurrentDisclaimerLook look;
    BaseExercisePlayer *current = workoutPlayer.currentBasePlayer();
    if (!current || !viewed)
        return look;
    look.shown = true;
    // Inside a superset that is not a warm-up the next member runs the next set even while the current
    // member has sets left, so the strip offers it as well.
    ISupersetParent *superset = current->supersetExercisePlayer();
    look.continues = current->nextSetPlayer() == viewed && (!current->hasNextSet() || (superset && !superset->isWarmup()));
    look.continueText = QStringLiteral("Continuing with %1 after current rest")
                            .arg(QString::fromStdString(viewed->baseExercise().getPreset().name));
    look.currentExerciseText = currentTree().workout()->upcomingExercise()->currentExercise(
        QString::fromStdString(current->baseExercise().name));
    return look;
}

NextExercisePreviewLook nextExercisePreview(ExercisePlayer *next)
{
    NextExercisePreviewLook look;
    BaseExercisePlayer *base = next ? next->getCurrentBaseExercise() : nullptr;
    if (!base)
        return look;
    look.shown = true;
    BaseExerciseWorkout &exercise = base->baseExercise();
    look.exercise = ExerciseHandle::log(exerciseFromJsonWorkout(exercise.toJson()));
    if (const auto count = getSetCount(exercise))
        look.setCount = QVariant::fromValue(static_cast<int>(*count));
    look.pageIndex = next->pageIndex();
    look.thumbnailUrl = ExerciseVideoLook::of(exercise.getPreset()).thumbnailUrl;
    return look;
}

} // namespace movara
