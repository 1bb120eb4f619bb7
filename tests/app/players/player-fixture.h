#pragma once

// A workout player on virtual time: the one timer ticks only when the test moves the clock on, and the
// cues, the camera, the repetition counters and the page view are fakes that record what they are asked.

#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/workout.model.h"
#include "players/base-exercise.player.a.h"
#include "players/player-services.h"
#include "players/player-state.h"
#include "players/workout.player.h"
#include "utils/app-settings.h"
#include "utils/async-timer.h"

#include "support/event-loop.h"
#include "support/fake-preferences.h"
#include "support/virtual-tick-source.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace movara::testing {

/// The cues as a list of what was asked, in order.
class RecordingAudioCues : public IWorkoutAudioCues {
public:
    void restCallback(int64_t millis) override { restTicks.push_back(millis); }
    void secondsGoalCallback(int64_t millis) override { goalTicks.push_back(millis); }
    void speakExerciseState() override { ++phaseWords; }
    bool countOutRepsLoud(int64_t count) override
    {
        counted.push_back(count);
        return count >= 1;
    }
    void countAttemptSecondsLoud(int64_t seconds) override { heldSeconds.push_back(seconds); }
    void announceGetReadyUnilateralRight() override { said.push_back("get_ready_right_side"); }
    void announceWorkoutFinished() override { said.push_back("workout_done"); }
    void playRestAsNeeded() override { said.push_back("rest_as_needed"); }
    void startRest(int64_t seconds, BaseExercisePlayer &) override { said.push_back("rest " + std::to_string(seconds)); }
    void shouldAnnounceNextExercise(BaseExercisePlayer &) override { said.push_back("next exercise?"); }

    std::vector<int64_t> restTicks;
    std::vector<int64_t> goalTicks;
    std::vector<int64_t> counted;
    std::vector<int64_t> heldSeconds;
    std::vector<std::string> said;
    int phaseWords = 0;
};

/// A camera that records each set at once, or fails to stop when told to.
class FakeSetRecorder : public ISetRecorder {
public:
    QFuture<void> startVideoRecording() override
    {
        ++starts;
        recording = true;
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> stopVideoRecording(ExerciseSet &set) override
    {
        recording = false;
        if (failStop)
            return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("camera gone")));
        stoppedSets.push_back(set.id.value_or(""));
        return QtFuture::makeReadyFuture();
    }
    bool isRecording() const override { return recording; }
    QFuture<void> dispose() override
    {
        ++disposals;
        return QtFuture::makeReadyFuture();
    }

    int starts = 0;
    int disposals = 0;
    bool recording = false;
    bool failStop = false;
    std::vector<std::string> stoppedSets;
};

class FakeRepCounters : public IRepCounters {
public:
    void resetState() override { ++resets; }
    void onSetFinished(bool isRecording) override { finished.push_back(isRecording); }
    int64_t cameraRepCount() const override { return cameraCount; }
    bool repsFromSensor() const override { return fromSensor; }

    int resets = 0;
    std::vector<bool> finished;
    int64_t cameraCount = 0;
    bool fromSensor = false;
};

class FakePageController : public IPlayerPageController {
public:
    void animateToPage(int page, int durationMs) override
    {
        pages.push_back(page);
        lastDurationMs = durationMs;
    }
    std::vector<int> pages;
    int lastDurationMs = 0;
};

/// A plain exercise with n open sets.
inline BaseExerciseWorkout exerciseWithSets(const std::string &name, int n)
{
    BaseExerciseWorkout exercise;
    exercise.name = name;
    exercise.sets.resize(static_cast<size_t>(n));
    return exercise;
}

inline Workout workoutOf(std::vector<BaseExerciseWorkout> exercises)
{
    Workout workout = Workout::fromJson(Json::parse(R"({"id": "w", "name": "Workout"})"));
    workout.storedExercises = ExerciseWorkoutList();
    for (auto &exercise : exercises)
        workout.storedExercises->emplace_back(std::move(exercise));
    workout.currentExercise = 0;
    return workout;
}

/// One phase the player showed and when it began, in virtual milliseconds.
struct Shown {
    std::optional<ExerciseState> state;
    int64_t atMs;
    bool operator==(const Shown &) const = default;
};

class PlayerTest : public ::testing::Test {
protected:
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
    std::unique_ptr<WorkoutPlayer> player;
    std::vector<Shown> shown;
    int workoutAnnouncements = 0;
};

} // namespace movara::testing
