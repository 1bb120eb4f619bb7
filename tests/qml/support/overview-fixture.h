#pragma once

#include "components/pages/workout-finish-page/workout-finish.dialog.view-model.h"
#include "components/pages/workout-page/overview/workout-overview.page.h"
#include "components/pages/workout-page/workout-exercise-items/warmup-player.view-model.h"
#include "models/content/routine-workout/exercises/exercise-workout/alternatives-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "models/content/routine-workout/workout.model.h"
#include "players/base-exercise.player.a.h"
#include "players/player-state.h"
#include "players/superset-exercise.player.h"
#include "players/workout.player.h"

#include "support/player-environment.h"

#include <QObject>
#include <QPromise>

#include <memory>

namespace movara::test_support {

/// A running workout with a superset, a warm-up block, a group of alternatives and an optional exercise
/// left out, for the overview's view tests; the include question is answered by `includeAnswer`.
class OverviewFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool includeAnswer MEMBER m_includeAnswer)
    Q_PROPERTY(int includeQuestions MEMBER m_includeQuestions CONSTANT)
    Q_PROPERTY(int openedPage MEMBER m_openedPage CONSTANT)
    /// The preset whose tutor page was asked for last.
    Q_PROPERTY(QString openedPreset MEMBER m_openedPreset CONSTANT)
public:
    using QObject::QObject;

    Q_INVOKABLE movara::WorkoutOverviewViewModel *overview()
    {
        start();
        WorkoutOverviewServices services;
        services.workoutPlayer = [this] { return m_player.get(); };
        services.nowMs = [] { return int64_t(3661000); };
        services.askInclude = [this] {
            ++m_includeQuestions;
            return QtFuture::makeReadyFuture(m_includeAnswer);
        };
        services.openPage = [this](int page) { m_openedPage = page; };
        services.openPresetPage = [this](const navigation::PresetTarget &target) {
            m_openedPreset = QString::fromStdString(target.ownPresetId.value_or(""));
        };
        return new WorkoutOverviewViewModel(std::move(services), this);
    }
    Q_INVOKABLE movara::WorkoutFinishDialogViewModel *finishDialog()
    {
        start();
        return new WorkoutFinishDialogViewModel([this] { return &m_player->workout; }, true, m_env.settings, this);
    }
    Q_INVOKABLE movara::WarmupExercisePlayerViewModel *warmup()
    {
        start();
        auto &block = static_cast<SupersetExercisePlayer &>(*m_player->exercisePlayers()[1]);
        return new WarmupExercisePlayerViewModel(
            block, m_env.settings, [](const QString &) { return QtFuture::makeReadyFuture(true); }, this);
    }
    /// The name of the exercise in play.
    Q_INVOKABLE QString currentName() { return QString::fromStdString(m_player->currentBasePlayer()->baseExercise().name); }
    Q_INVOKABLE QString exerciseName(int index)
    {
        return QString::fromStdString(m_player->exercisePlayers()[static_cast<size_t>(index)]->exercise().localizedName());
    }
    Q_INVOKABLE int exerciseCount() { return static_cast<int>(m_player->exercisePlayers().size()); }
    Q_INVOKABLE void goTo(int index) { start(); m_player->goToSet(*m_player->exercisePlayers()[static_cast<size_t>(index)]); }
    Q_INVOKABLE void rest()
    {
        start();
        if (BaseExercisePlayer *current = m_player->currentBasePlayer()) {
            current->playerState().setResting(true);
            current->updatePlayerState();
        }
    }

private:
    static BaseExerciseWorkout named(const std::string &name, int sets, int64_t rest = 60)
    {
        BaseExerciseWorkout exercise = BaseExerciseWorkout::fromJson(
            Json{{"id", name}, {"name", name}, {"exerciseTimings", {{"rest", rest}}}, {"sets", Json::array()}});
        exercise.sets.resize(static_cast<size_t>(sets));
        return exercise;
    }
    template <typename... Kinds> static ExerciseWorkoutList list(Kinds... kinds)
    {
        ExerciseWorkoutList made;
        (made.emplace_back(std::move(kinds)), ...);
        return made;
    }
    static SupersetExerciseWorkout superset(const std::string &name, ExerciseWorkoutList members, bool warmup)
    {
        SupersetExerciseWorkout made;
        made.name = name;
        made.exercises = std::move(members);
        made.isWarmup = warmup;
        return made;
    }

    void start()
    {
        if (m_player)
            return;
        m_env.loadWithoutGetReady();
        AlternativesExerciseWorkout group;
        group.exercises = list(named("Pull-up", 3), named("Lat Pulldown", 3));
        BaseExerciseWorkout optional = named("Face Pull", 2);
        optional.isOptional = true;
        optional.isIncluded = false;
        BaseExerciseWorkout curl = named("Biceps Curl", 3);
        curl.presetId = "curl-preset";
        m_player = m_env.play(list(
            superset("Push Pull", list(named("Bench Press", 3), named("Barbell Row", 3), named("Dips", 3)), false),
            superset("Warm-up", list(named("Jumping Jacks", 1, 30), named("Arm Circles", 1, 30), named("Band Pull-apart", 1, 0)), true),
            std::move(group), std::move(optional), curl), "Upper Body");
        m_player->workout.startedAt = 0;
    }

    VirtualPlayerEnvironment m_env;
    std::unique_ptr<WorkoutPlayer> m_player;
    bool m_includeAnswer = true;
    int m_includeQuestions = 0;
    int m_openedPage = -1;
    QString m_openedPreset;
};

} // namespace movara::test_support
