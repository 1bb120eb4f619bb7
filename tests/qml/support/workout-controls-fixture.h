#pragma once

#include "components/pages/workout-page/finished-workout-bottom-sheet.component.h"
#include "components/pages/workout-page/workout-controls-new.component.h"
#include "components/pages/workout-page/workout-controls.component.h"
#include "components/pages/workout-page/workout-player-appbar.view-model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/workout.model.h"
#include "players/base-exercise.player.a.h"
#include "players/workout.player.h"

#include "support/player-environment.h"

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace movara::test_support {

/// A running workout on virtual time for the floating controls' view tests: exercises "A" (two sets) and
/// "B" (one set), each resting 30 s, without get-ready; `controls` makes the panel's view model over it.
class WorkoutControlsFixture : public QObject, public IWorkoutFinishStarter {
    Q_OBJECT
    Q_PROPERTY(QString currentExercise READ currentExercise)
    Q_PROPERTY(bool isPlaying READ isPlaying)
    Q_PROPERTY(int currentSet READ currentSet)
    /// The countdown's milliseconds, -1 without one.
    Q_PROPERTY(int remainingMillis READ remainingMillis)
    Q_PROPERTY(bool autoAdvanceAfterRest READ autoAdvanceAfterRest)
    Q_PROPERTY(bool autoStartRestTimer READ autoStartRestTimer)
    Q_PROPERTY(bool playGetReady READ playGetReady)
    Q_PROPERTY(int finishes MEMBER m_finishes)
    /// The exercises' names in workout order, joined by spaces.
    Q_PROPERTY(QString exerciseOrder READ exerciseOrder)
    /// Where the screenshot cases save their pictures; empty saves none.
    Q_PROPERTY(QString screenshotDir READ screenshotDir CONSTANT)
public:
    explicit WorkoutControlsFixture(QObject *parent = nullptr) : QObject(parent)
    {
        m_env.loadWithoutGetReady();
    }

    Q_INVOKABLE movara::WorkoutControlsFloatingViewModel *controls()
    {
        load();
        m_controls = std::make_unique<WorkoutControlsFloatingViewModel>(
            *m_player, WorkoutControlsFloatingViewModel::Services{.finishedSheet = finishedSheet()});
        return keptHere(m_controls.get());
    }
    /// The wide strip over the same workout, with its app bar and thumbnails (`appBar`, `thumbnails`).
    Q_INVOKABLE movara::WorkoutControlsViewModel *strip()
    {
        load();
        auto strip = std::make_unique<WorkoutControlsViewModel>(
            *m_player, WorkoutControlsFloatingViewModel::Services{.finishedSheet = finishedSheet()},
            WorkoutControlsViewModel::StripServices{.ticks = [this] { return std::make_unique<VirtualTickSource>(m_env.clock); }});
        auto *made = strip.get();
        m_controls = std::move(strip);
        return keptHere(made);
    }
    Q_INVOKABLE movara::WorkoutPlayerAppBarViewModel *appBar()
    {
        m_appBar = std::make_unique<WorkoutPlayerAppBarViewModel>(*m_player, std::make_unique<VirtualTickSource>(m_env.clock),
                                                                  WorkoutPlayerAppBarViewModel::Actions{});
        return keptHere(m_appBar.get());
    }
    Q_INVOKABLE movara::WorkoutThumbnailStripModel *thumbnails()
    {
        m_thumbnails = std::make_unique<WorkoutThumbnailStripModel>(*m_player);
        return keptHere(m_thumbnails.get());
    }
    /// Loads a workout of four exercises A to D instead, for the strip's reordering.
    Q_INVOKABLE void useFourExercises() { m_names = {{"A", 2}, {"B", 1}, {"C", 1}, {"D", 1}}; }

    /// The fixture owns what it hands out: the script engine must not collect an object a test let go of.
    template <typename T> static T *keptHere(T *object)
    {
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
        return object;
    }

    void load()
    {
        m_thumbnails.reset();
        m_appBar.reset();
        m_controls.reset();
        ExerciseWorkoutList exercises;
        for (const auto &[name, sets] : m_names) {
            BaseExerciseWorkout exercise;
            exercise.name = name;
            exercise.sets.resize(static_cast<size_t>(sets));
            exercise.behavior->rest = 30;
            exercises.emplace_back(std::move(exercise));
        }
        m_player = m_env.play(std::move(exercises));
        m_player->workout.startedAt = QDateTime::currentMSecsSinceEpoch() - (9 * 60 + 5) * 1000;
    }
    /// Moves virtual time on.
    Q_INVOKABLE void advance(int millis) { m_env.clock->advance(millis); }
    /// Moves the clock of the finished sheet's running time on.
    Q_INVOKABLE void advanceRunningTime(int millis) { m_runningClock->advance(millis); }

    QString currentExercise() const
    {
        BaseExercisePlayer *current = m_player ? m_player->currentBasePlayer() : nullptr;
        return current ? QString::fromStdString(current->baseExercise().name) : QString();
    }
    bool isPlaying() const { return m_player && m_player->isPlaying(); }
    int currentSet() const
    {
        BaseExercisePlayer *current = m_player ? m_player->currentBasePlayer() : nullptr;
        return current ? static_cast<int>(current->currentSetIndex()) : -1;
    }
    int remainingMillis() const { return static_cast<int>(m_env.timer.remainingMillis().value_or(-1)); }
    bool autoAdvanceAfterRest() const { return m_env.settings.autoAdvanceAfterRest(); }
    bool autoStartRestTimer() const { return m_env.settings.autoStartRestTimer(); }
    bool playGetReady() const { return m_env.settings.playGetReady(); }
    QString screenshotDir() const { return qEnvironmentVariable("MOVARA_SCREENSHOT_DIR"); }
    QString exerciseOrder() const
    {
        QStringList names;
        for (const auto &exercise : *m_player->workout.storedExercises)
            names << QString::fromStdString(exercise->name);
        return names.join(' ');
    }

    void finishConfirmedWorkout() override { ++m_finishes; }

private:
    /// The sheet's running time has a clock of its own, 61 s after the start: the player's timer keeps the
    /// other one.
    FinishedWorkoutBottomSheetModel *finishedSheet()
    {
        m_runningClock = std::make_shared<VirtualClock>();
        m_runningClock->nowMs = 61'000;
        return new FinishedWorkoutBottomSheetModel(
            [this] { return &m_player->workout; }, m_env.settings, *this,
            {[this, clock = m_runningClock] { return m_player->workout.startedAt.value_or(0) + clock->nowMs; },
             std::make_unique<VirtualTickSource>(m_runningClock)});
    }

    VirtualPlayerEnvironment m_env;
    std::shared_ptr<VirtualClock> m_runningClock;
    std::unique_ptr<WorkoutPlayer> m_player;
    std::vector<std::pair<std::string, int>> m_names = {{"A", 2}, {"B", 1}};
    std::unique_ptr<WorkoutControlsFloatingViewModel> m_controls;
    std::unique_ptr<WorkoutPlayerAppBarViewModel> m_appBar;
    std::unique_ptr<WorkoutThumbnailStripModel> m_thumbnails;
    int m_finishes = 0;
};

} // namespace movara::test_support
