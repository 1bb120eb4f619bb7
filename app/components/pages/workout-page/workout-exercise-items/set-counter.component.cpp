#include "components/pages/workout-page/workout-exercise-items/set-counter.component.h"

#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/seconds-text.h"
#include "models/services/model-services.h"
#include "players/base-exercise.player.a.h"
#include "players/player-state.h"

#include <algorithm>

namespace movara {

std::vector<SetCounterChip> setCounterChips(BaseExercisePlayer &player)
{
    BaseExerciseWorkout &exercise = player.baseExercise();
    std::vector<SetCounterChip> chips;
    if (exercise.sets.size() < 2)
        return chips;
    const int64_t current = player.currentSetIndex();
    const bool resting = player.playerState().exerciseState() == ExerciseState::Rest;
    const bool inPlay = player.isCurrentPlayer();
    for (int64_t i = 0; i < static_cast<int64_t>(exercise.sets.size()); ++i) {
        ExerciseSet &set = exercise.sets[static_cast<size_t>(i)];
        const bool here = i == current && inPlay;
        SetCounterChip setChip;
        setChip.label = Texts::instance().workout()->setInput()->setHeading(int(exercise.getUnilateralCorrectedSetIndex(i) + 1));
        if (set.isLeft == true)
            setChip.side = QString::fromStdString(services::text("workout.baseExercisePlayer.left"));
        else if (set.isRight == true)
            setChip.side = QString::fromStdString(services::text("workout.baseExercisePlayer.right"));
        setChip.fill = here && !resting ? "primaryAccent" : set.isCompleted() ? "success" : "foreground";
        chips.push_back(setChip);
        // A rest taken as needed has no length to show.
        const int64_t rest = std::max<int64_t>(0, exercise.getRest(i).value_or(0));
        chips.push_back({true, QString::fromStdString(secondsToMMSS(rest)), QString(),
                         here && resting ? "primaryAccent" : "foreground"});
    }
    return chips;
}

QString setItemIndexLabel(const BaseExerciseWorkout &exercise, int64_t index)
{
    QString label = QString::number(exercise.getUnilateralCorrectedSetIndex(index) + 1);
    if (index >= 0 && index < static_cast<int64_t>(exercise.sets.size())) {
        const ExerciseSet &set = exercise.sets[static_cast<size_t>(index)];
        if (set.isLeft == true)
            label += "L";
        else if (set.isRight == true)
            label += "R";
    }
    return label;
}

QString setItemIndexFill(ExerciseSet *set)
{
    return set && set->isCompleted() ? QStringLiteral("success") : QStringLiteral("foreground");
}

} // namespace movara
