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
#include "utils/app-settings.h"
#include "utils/async-timer.h"

#include "../../support/event-loop.h"
#include "../../support/fake-preferences.h"
#include "../../support/player-fakes.h"
#include "../../support/virtual-tick-source.h"

#include <QObject>
#include <QPromise>

#include <memory>

namespace movara::testing {

/// A running workout with a superset, a warm-up block, a group of alternatives and an optional exercise
/// left out, for the overview's view tests; the include question is answered by `includeAnswer`.
class OverviewFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool includeAnswer MEMBER m_includeAnswer)
    Q_PROPERTY(int includeQuestions MEMBER m_includeQuestions CONSTANT)
    Q_PROPERTY(int openedPage MEMBER m_openedPage CONSTANT)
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
        return new WorkoutOverviewViewModel(std::move(services), this);
    }
    Q_INVOKABLE movara::WorkoutFinishDialogViewModel *finishDialog()
    {
        start();
        return new WorkoutFinishDialogViewModel([this] { return &m_player->workout; }, true, m_settings, this);
    }
    Q_INVOKABLE movara::WarmupExercisePlayerViewModel *warmup()
    {
        start();
        auto &block = static_cast<SupersetExercisePlayer &>(*m_player->exercisePlayers()[1]);
        return new WarmupExercisePlayerViewModel(
            block, m_settings, [](const QString &) { return QtFuture::makeReadyFuture(true); }, this);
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
        m_preferences.values["PLAY_GET_READY"] = false;
        waitFor(m_settings.loadPreferences());
        Workout workout = Workout::fromJson(Json::parse(R"({"id": "w", "name": "Upper Body"})"));
        workout.startedAt = 0;
        AlternativesExerciseWorkout group;
        group.exercises = list(named("Pull-up", 3), named("Lat Pulldown", 3));
        BaseExerciseWorkout optional = named("Face Pull", 2);
        optional.isOptional = true;
        optional.isIncluded = false;
        workout.storedExercises = list(
            superset("Push Pull", list(named("Bench Press", 3), named("Barbell Row", 3), named("Dips", 3)), false),
            superset("Warm-up", list(named("Jumping Jacks", 1, 30), named("Arm Circles", 1, 30), named("Band Pull-apart", 1, 0)), true),
            std::move(group), std::move(optional), named("Biceps Curl", 3));
        workout.currentExercise = 0;
        m_player = std::make_unique<WorkoutPlayer>(std::move(workout), m_services);
    }

    std::shared_ptr<VirtualClock> m_clock = std::make_shared<VirtualClock>();
    FutureTimer m_timer{std::make_unique<VirtualTickSource>(m_clock)};
    FakePreferences m_preferences;
    AppSettings m_settings{m_preferences};
    RecordingAudioCues m_audio;
    FakeSetRecorder m_recorder;
    FakeRepCounters m_counters;
    PlayerServices m_services{m_timer, m_settings, m_audio, m_recorder, m_counters};
    std::unique_ptr<WorkoutPlayer> m_player;
    bool m_includeAnswer = true;
    int m_includeQuestions = 0;
    int m_openedPage = -1;
};

} // namespace movara::testing
