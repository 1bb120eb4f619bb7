#pragma once

#include "models/content/routine-workout/workout.model.h"
#include "players/player-services.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class BaseExercisePlayer;
class ExercisePlayer;

/// The engine of one running strength workout: holds the performed workout, builds one exercise player per
/// top-level exercise, keeps the workout-level play flag, works out the player pages and the current page,
/// moves between sets, exercises and rounds, and announces every change on workoutPlayerChanged.
class WorkoutPlayer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The workout player belongs to the running workout.")
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY workoutPlayerChanged)
    Q_PROPERTY(bool isWorkoutFinished READ isWorkoutFinished NOTIFY workoutPlayerChanged)
    Q_PROPERTY(bool wasStarted READ wasStarted NOTIFY workoutPlayerChanged)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY workoutPlayerChanged)
public:
    /// Builds the players and starts the current one, except under the test harness. Fails with
    /// std::invalid_argument for a top-level exercise kind that has no player.
    WorkoutPlayer(Workout workout, const PlayerServices &services, QObject *parent = nullptr);
    ~WorkoutPlayer() override;

    Workout workout;
    /// Set while the user changed the program's equipment answer during the workout.
    bool shouldUpdateProgram = false;
    /// Written by the player views from the page layout.
    bool isLandscapeMode = false;

    const PlayerServices &services() const { return m_services; }

    bool isPlaying() const { return m_isPlaying; }
    void setPlaying(bool value) { m_isPlaying = value; }
    /// Set by the last rest of the workout; cleared by the next start of a set.
    bool isWorkoutFinished() const { return m_isWorkoutFinished; }
    void setWorkoutFinished(bool value) { m_isWorkoutFinished = value; }
    /// Whether the next start of a base player runs the get-ready countdown.
    bool resetPlayGetReady() const { return m_resetPlayGetReady; }
    void setResetPlayGetReady(bool value) { m_resetPlayGetReady = value; }
    bool wasStarted() const { return m_wasStarted; }
    /// A workout started by something other than its play button (a repetition the camera counted).
    void markStarted() { m_wasStarted = true; }

    /// Rebuilds one player per top-level exercise; the old players are dropped and nothing is started or
    /// announced. Fails with std::invalid_argument, keeping the old players, for a kind without a player.
    void initPlayers();
    const std::vector<std::unique_ptr<ExercisePlayer>> &exercisePlayers() const { return m_exercisePlayers; }
    /// The player at currentExercise, none when that is absent or out of range.
    ExercisePlayer *currentExercisePlayer() const;
    /// The base player that runs the current set.
    BaseExercisePlayer *currentBasePlayer() const;
    bool hasNextExercise() const;
    bool hasNextSet() const;
    /// The pages of the player views, computed anew at every call.
    std::vector<ExercisePlayer *> playersPageExpanded() const;
    /// The page of the current base player (of its warm-up superset), -1 without one.
    int currentPage() const;
    /// The index of the player in the page list, -1 when it has none.
    int pageOf(const ExercisePlayer *player) const;
    /// The page that shows the base player: its own, or its warm-up superset's.
    int pageOfBasePlayer(BaseExercisePlayer &player) const;
    /// The global timer's value as minutes and seconds, "00:00" without one.
    std::string timerMMSS() const;

    /// Starts the current player; every later start of a base player runs get-ready again.
    void start(std::optional<bool> isPlaying = std::nullopt);
    Q_INVOKABLE void playPause();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void stop();

    void setScrollController(IPlayerPageController *controller);
    IPlayerPageController *scrollController() const { return m_scrollController; }
    void jumpToCurrentExercise();

    /// Removes the exercise at the index, keeping the current exercise current where it can. Fails with
    /// std::runtime_error when the player's exercise is no longer in the workout.
    void removeExercise(int index);
    /// Moves an exercise; newIndex counts positions as if the moved one were still in place.
    void reorderExercise(int oldIndex, int newIndex);
    /// Fills recommendations into the open sets, or takes them out, by the two recommendation options.
    void syncAutoFillAcrossWorkout();

    // Navigation between players, sets and rounds.
    /// Makes the player that holds the target current, at the set index when given.
    void goToSet(ExercisePlayer &target, std::optional<int64_t> setIndex = std::nullopt, bool autoPlay = false);
    Q_INVOKABLE void nextSet();
    Q_INVOKABLE void prevSet();
    void nextExercise(bool resetPlayGetReady);
    void prevExercise();
    void nextSetsNRepsExercise();
    void nextCircuitExercise();
    void prevSetsRepsExercise();
    void prevCircuitExercise();
    void nextRoundIncrementCurrentSet();
    void prevRoundDecrementCurrentSet();
    bool isCircuit() const;

    void updateWorkoutPlayerSubject();
    /// Disposes of the players and ends the announcements; nothing under the test harness.
    QFuture<void> dispose();

signals:
    void workoutPlayerChanged();

private:
    std::unique_ptr<ExercisePlayer> buildPlayer(ExerciseWorkout &exercise);
    void pauseCurrentPlayer();
    void startCurrentPlayer();
    void restOrStartCurrentPlayer();
    /// Moves a plain exercise that just became current past its sets that are done; false when none is left,
    /// after it was sent to the rest after its last set.
    bool enterOpenSet();
    /// Makes the first set not ended, from the current one on, the current set of a workout just made.
    void enterSetNotEnded();
    /// Makes the player at currentExercise take over the workout's play flag and begin.
    void enterCurrentPlayer(bool restWhenDue);

    PlayerServices m_services;
    std::vector<std::unique_ptr<ExercisePlayer>> m_exercisePlayers;
    IPlayerPageController *m_scrollController = nullptr;
    bool m_isPlaying = false;
    bool m_isWorkoutFinished = false;
    bool m_resetPlayGetReady = true;
    bool m_wasStarted = false;
    bool m_closed = false;
};

} // namespace movara
