#pragma once

// A workout player on virtual time: the one timer ticks only when the test moves the clock on, and the
// cues, the camera, the repetition counters and the page view are fakes that record what they are asked.

#include "models/content/routine-workout/exercises/exercise-workout/alternatives-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/emom-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "models/content/routine-workout/workout.model.h"
#include "players/base-exercise.player.a.h"
#include "players/player-services.h"
#include "players/player-state.h"
#include "players/workout.player.h"
#include "utils/app-settings.h"
#include "utils/async-timer.h"

#include "support/event-loop.h"
#include "support/fake-preferences.h"
#include "support/player-fakes.h"
#include "support/virtual-single-shots.h"
#include "support/virtual-tick-source.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace movara::test_support {

/// A plain exercise with n open sets.
inline BaseExerciseWorkout exerciseWithSets(const std::string &name, int n)
{
    BaseExerciseWorkout exercise;
    exercise.name = name;
    exercise.sets.resize(static_cast<size_t>(n));
    return exercise;
}

inline ExerciseTimings tempo(int64_t holdDown, int64_t positives, int64_t hold, int64_t negatives)
{
    ExerciseTimings timings;
    timings.holdDown = holdDown;
    timings.positives = positives;
    timings.hold = hold;
    timings.negatives = negatives;
    return timings;
}

/// An exercise of n sets whose behaviour rests the given seconds after each set.
inline BaseExerciseWorkout withRest(const std::string &name, int n, int64_t rest)
{
    BaseExerciseWorkout exercise = exerciseWithSets(name, n);
    exercise.behavior->rest = rest;
    return exercise;
}

template <typename... Kinds> ExerciseWorkoutList listOf(Kinds... kinds)
{
    ExerciseWorkoutList list;
    (list.emplace_back(std::move(kinds)), ...);
    return list;
}

inline SupersetExerciseWorkout supersetOf(ExerciseWorkoutList members, bool warmup = false)
{
    SupersetExerciseWorkout superset;
    superset.name = "Superset";
    superset.exercises = std::move(members);
    superset.isWarmup = warmup;
    return superset;
}

inline AlternativesExerciseWorkout alternativesOf(ExerciseWorkoutList members, int64_t selected = 0)
{
    AlternativesExerciseWorkout group;
    group.exercises = std::move(members);
    group.selectedExercise = selected;
    return group;
}

inline EmomExerciseWorkout emomWithSets(const std::string &name, int n)
{
    EmomExerciseWorkout emom;
    emom.name = name;
    emom.sets.resize(static_cast<size_t>(n));
    emom.behavior->isEmom = true;
    emom.behavior->emomDuration = 60;
    return emom;
}

/// A workout of exercises of any kind, the first one current.
inline Workout workoutOfKinds(ExerciseWorkoutList exercises)
{
    Workout workout = Workout::fromJson(Json::parse(R"({"id": "w", "name": "Workout"})"));
    workout.storedExercises = std::move(exercises);
    workout.currentExercise = 0;
    return workout;
}

inline Workout workoutOf(std::vector<BaseExerciseWorkout> exercises)
{
    ExerciseWorkoutList list;
    for (auto &exercise : exercises)
        list.emplace_back(std::move(exercise));
    return workoutOfKinds(std::move(list));
}

/// One phase the player showed and when it began, in virtual milliseconds.
struct Shown {
    std::optional<ExerciseState> state;
    int64_t atMs;
    bool operator==(const Shown &) const = default;
};

class PlayerTest : public ::testing::Test {
protected:
    PlayerTest()
    {
        services.singleShot = shots.singleShot();
        services.persistUnfinishedWorkout = [this]() { ++persists; };
    }

    /// Stores a preference as the device would, before the player is made; the read-only ones too.
    void prefer(const std::string &key, PreferenceValue value) { preferences.values[key] = std::move(value); }

    /// Makes the player, following the phases of the current exercise's state from then on.
    WorkoutPlayer &makePlayer(Workout workout)
    {
        waitFor(settings.loadPreferences());
        player = std::make_unique<WorkoutPlayer>(std::move(workout), services);
        player->setScrollController(&pages);
        QObject::connect(player.get(), &WorkoutPlayer::workoutPlayerChanged, [this]() { ++workoutAnnouncements; });
        for (const auto &exercisePlayer : player->exercisePlayers())
            QObject::connect(&exercisePlayer->playerState(), &PlayerState::stateChanged,
                             [this, state = &exercisePlayer->playerState()](bool) { note(state->exerciseState()); });
        if (BaseExercisePlayer *current = player->currentBasePlayer())
            note(current->playerState().exerciseState());
        return *player;
    }

    void note(std::optional<ExerciseState> state)
    {
        if (shown.empty() || shown.back().state != state)
            shown.push_back({state, clock->nowMs});
    }

    BaseExercisePlayer &base(int index)
    {
        return *player->exercisePlayers()[static_cast<size_t>(index)]->getCurrentBaseExercise();
    }
    BaseExerciseWorkout &exercise(int index) { return base(index).baseExercise(); }
    PlayerState &state(int index) { return base(index).playerState(); }

    /// Moves virtual time on by whole seconds.
    void seconds(int64_t s) { clock->advance(s * 1000); }
    /// Moves virtual time on a second at a time until `done` holds, at most `limit` seconds; whether it held.
    bool secondsUntil(const std::function<bool()> &done, int64_t limit)
    {
        for (int64_t s = 0; s < limit && !done(); ++s)
            seconds(1);
        return done();
    }

    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    FutureTimer timer{std::make_unique<VirtualTickSource>(clock)};
    FakePreferences preferences;
    AppSettings settings{preferences};
    RecordingAudioCues audio;
    FakeSetRecorder recorder;
    FakeRepCounters counters;
    FakePageController pages;
    std::vector<bool> landscape;
    PlayerServices services{timer, settings, audio, recorder, counters,
                            [this](bool allowed) { landscape.push_back(allowed); }};
    /// The one-shot timers (the follow-up of repetition entries), on a virtual clock of their own.
    VirtualSingleShots shots;
    int persists = 0;
    std::unique_ptr<WorkoutPlayer> player;
    std::vector<Shown> shown;
    int workoutAnnouncements = 0;
};

} // namespace movara::test_support
