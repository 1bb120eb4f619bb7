#include "components/pages/workout-page/exercise-actions/exercise-form-cues.view-model.h"

#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/common-mistake.model.h"
#include "players/base-exercise.player.a.h"
#include "players/player-state.h"

namespace movara {

namespace {

QStringList listOf(const std::optional<std::vector<std::string>> &names)
{
    QStringList out;
    for (const auto &name : names.value_or(std::vector<std::string>{}))
        out.append(QString::fromStdString(name));
    return out;
}

QString textOf(const std::optional<std::string> &text)
{
    return QString::fromStdString(text.value_or(""));
}

} // namespace

ExerciseFormCuesLook exerciseFormCues(BaseExerciseWorkout &exercise)
{
    ExerciseFormCuesLook look;
    const ExercisePreset &effective = exercise.getPreset();
    const auto effectiveCues = effective.localizedFormCues();
    if (effectiveCues && !effectiveCues->empty()) {
        look.cues = QString::fromStdString(*effectiveCues);
        look.audioUrl = textOf(effective.audioFormCues);
    } else {
        look.cues = textOf(exercise.localizedFormCues());
        look.audioUrl = textOf(exercise.audioFormCues);
    }
    look.primary = listOf(exercise.muscleGroups);
    look.secondary = listOf(exercise.secondaryMuscleGroups);
    look.primaryStretched = listOf(exercise.primaryStretchedMuscleGroups);
    look.secondaryStretched = listOf(exercise.secondaryStretchedMuscleGroups);
    return look;
}

ExerciseFormCuesViewModel::ExerciseFormCuesViewModel(BaseExercisePlayer &player,
                                                     std::function<void(const navigation::PresetTarget &)> openPresetPage,
                                                     QObject *parent)
    : QObject(parent), m_player(&player), m_openPresetPage(std::move(openPresetPage))
{
    connect(&player.playerState(), &PlayerState::stateChanged, this, &ExerciseFormCuesViewModel::changed);
}

ExerciseFormCuesLook ExerciseFormCuesViewModel::look() const
{
    return m_player ? exerciseFormCues(m_player->baseExercise()) : ExerciseFormCuesLook();
}

QVariantList ExerciseFormCuesViewModel::mistakes() const
{
    QVariantList out;
    if (!m_player)
        return out;
    for (const CommonMistake &mistake : m_player->baseExercise().commonMistakes.value_or(std::vector<CommonMistake>{}))
        out.append(QVariantMap{{"id", QString::fromStdString(mistake.id)},
                               {"title", textOf(mistake.title)},
                               {"description", textOf(mistake.description)},
                               {"solution", textOf(mistake.solution)},
                               {"audio", textOf(mistake.audio)}});
    return out;
}

void ExerciseFormCuesViewModel::learnMore()
{
    if (m_player && m_openPresetPage)
        m_openPresetPage(navigation::PresetTarget::of(m_player->baseExercise()));
}

} // namespace movara
