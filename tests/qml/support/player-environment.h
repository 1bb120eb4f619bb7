#pragma once

#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/workout.model.h"
#include "players/player-services.h"
#include "players/workout.player.h"
#include "utils/app-settings.h"
#include "utils/async-timer.h"

#include "../../support/event-loop.h"
#include "../../support/fake-preferences.h"
#include "../../support/player-fakes.h"
#include "../../support/virtual-tick-source.h"

#include <memory>
#include <string>

namespace movara::test_support {

/// What the workout players of the view tests run on: one timer on virtual time, the settings over fake
/// preferences, and fakes that record the cues, the sets and the repetition counters.
struct VirtualPlayerEnvironment {
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    FutureTimer timer{std::make_unique<VirtualTickSource>(clock)};
    FakePreferences preferences;
    AppSettings settings{preferences};
    RecordingAudioCues audio;
    FakeSetRecorder recorder;
    FakeRepCounters counters;
    PlayerServices services{timer, settings, audio, recorder, counters};

    /// Loads the settings with the get-ready countdown off, so that play starts the set at once.
    void loadWithoutGetReady()
    {
        preferences.values["PLAY_GET_READY"] = false;
        waitFor(settings.loadPreferences());
    }

    /// A player of the workout "w" of these exercises, at the first of them.
    std::unique_ptr<WorkoutPlayer> play(ExerciseWorkoutList exercises, const std::string &name = "Workout")
    {
        Workout workout = Workout::fromJson(Json{{"id", "w"}, {"name", name}});
        workout.storedExercises = std::move(exercises);
        workout.currentExercise = 0;
        return std::make_unique<WorkoutPlayer>(std::move(workout), services);
    }

    /// Loads the settings, then a player of a workout of the one exercise of this JSON.
    std::unique_ptr<WorkoutPlayer> playOne(const std::string &exerciseJson)
    {
        waitFor(settings.loadPreferences());
        ExerciseWorkoutList exercises;
        exercises.emplace_back(BaseExerciseWorkout::fromJson(Json::parse(exerciseJson)));
        return play(std::move(exercises));
    }
};

} // namespace movara::test_support
