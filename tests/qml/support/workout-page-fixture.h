#pragma once

#include "components/pages/workout-page/workout-exercise-items/warmup-player.view-model.h"
#include "components/pages/workout-page/workout-page.services.h"
#include "components/pages/workout-page/workout-page.view-model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "models/content/routine-workout/workout.model.h"
#include "players/base-exercise.player.a.h"
#include "players/workout.player.h"

#include "player-rig.h"

#include <QObject>

#include <memory>

namespace movara::test_support {

/// A running workout for the workout page's view tests: a warm-up block, then exercises "Squat", "Bench"
/// and "Row", the first exercise after the block current; `page` makes the screen's view model over it.
class WorkoutPageFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString currentExercise READ currentExercise)
    Q_PROPERTY(int currentPage READ currentPage)
    Q_PROPERTY(bool isPlaying READ isPlaying)
    Q_PROPERTY(bool wasStarted READ wasStarted)
    Q_PROPERTY(int routineListOpens READ routineListOpens)
    /// Where the screenshot case saves its pictures; empty saves none.
    Q_PROPERTY(QString screenshotDir READ screenshotDir CONSTANT)
public:
    explicit WorkoutPageFixture(QObject *parent = nullptr) : QObject(parent)
    {
        m_wired.settings = &m_settings;
        m_wired.ticks = [] { return std::make_unique<VirtualTickSource>(std::make_shared<VirtualClock>()); };
    }

    Q_INVOKABLE movara::WorkoutPageViewModel *page()
    {
        Workout workout = Workout::fromJson(Json::parse(R"({"id": "w", "name": "Leg Day"})"));
        ExerciseWorkoutList exercises;
        SupersetExerciseWorkout warmup;
        warmup.name = "Warm-up";
        warmup.isWarmup = true;
        warmup.exercises.emplace_back(named("Jumping Jacks", 1));
        warmup.exercises.emplace_back(named("Arm Circles", 1));
        exercises.emplace_back(std::move(warmup));
        for (const char *name : {"Squat", "Bench", "Row"})
            exercises.emplace_back(named(name, 2));
        workout.storedExercises = std::move(exercises);
        workout.currentExercise = 1;
        m_page.reset();
        m_player = std::make_unique<WorkoutPlayer>(std::move(workout), m_rig.services);

        WorkoutPageViewModel::Services services;
        services.workoutPlayer = [this] { return m_player.get(); };
        services.settings = &m_settings;
        services.overview.nowMs = [] { return int64_t(0); };
        services.overview.ticks = [] { return std::make_unique<VirtualTickSource>(std::make_shared<VirtualClock>()); };
        services.overview.back = [this] { ++m_appBacks; };
        services.makeBasePage = [this](BaseExercisePlayer &player, QObject *parent) -> QObject * {
            return makeExercisePlayerPage(player, m_wired, parent).release();
        };
        services.makeWarmupPage = [this](SupersetExercisePlayer &block, QObject *parent) -> QObject * {
            return new WarmupExercisePlayerViewModel(
                block, m_settings, [](const QString &) { return QtFuture::makeReadyFuture(true); }, parent);
        };
        m_page = std::make_unique<WorkoutPageViewModel>(std::move(services));
        return m_page.get();
    }

    /// The screen opened while no workout runs; `routineListOpens` counts its way to the workouts.
    Q_INVOKABLE movara::WorkoutPageViewModel *pageWithoutWorkout()
    {
        WorkoutPageViewModel::Services services;
        services.workoutPlayer = [] { return nullptr; };
        services.settings = &m_settings;
        services.overview.openRoutineList = [this] { ++m_routineListOpens; };
        m_page = std::make_unique<WorkoutPageViewModel>(std::move(services));
        return m_page.get();
    }
    int routineListOpens() const { return m_routineListOpens; }

    /// The overview's choice of the exercise at that position of the workout, shown at that page.
    Q_INVOKABLE void choose(int page, int exerciseIndex)
    {
        auto *base = m_player->exercisePlayers()[static_cast<size_t>(exerciseIndex)]->getCurrentBaseExercise();
        (void)m_page->overview()->selectExercise(page, base);
    }

    QString currentExercise() const
    {
        BaseExercisePlayer *current = m_player ? m_player->currentBasePlayer() : nullptr;
        return current ? QString::fromStdString(current->baseExercise().name) : QString();
    }
    int currentPage() const { return m_player ? m_player->currentPage() : -1; }
    bool isPlaying() const { return m_player && m_player->isPlaying(); }
    bool wasStarted() const { return m_player && m_player->wasStarted(); }
    QString screenshotDir() const { return qEnvironmentVariable("MOVARA_SCREENSHOT_DIR"); }
    /// How often the App's router was asked to go back.
    Q_INVOKABLE int appBacks() const { return m_appBacks; }

private:
    static BaseExerciseWorkout named(const std::string &name, int sets)
    {
        BaseExerciseWorkout exercise;
        exercise.id = name;
        exercise.name = name;
        exercise.sets.resize(static_cast<size_t>(sets));
        exercise.behavior->rest = 30;
        return exercise;
    }

    PlayerRig m_rig;
    AppSettings &m_settings = m_rig.settings;
    WorkoutPageServices m_wired;
    std::unique_ptr<WorkoutPlayer> m_player;
    std::unique_ptr<WorkoutPageViewModel> m_page;
    int m_appBacks = 0;
    int m_routineListOpens = 0;
};

} // namespace movara::test_support
