#pragma once

// The services a workout player uses, as fakes that record what they are asked: the cues, the camera, the
// repetition counters, the page view and the presets a swap applies.

#include "models/content/routine-workout/exercises/exercise-workout/exercise-set.model.h"
#include "players/player-services.h"

#include <QFuture>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace movara::test_support {

/// The cues as a list of what was asked, in order.
class RecordingAudioCues : public IWorkoutAudioCues {
public:
    void restCallback(int64_t millis) override
    {
        restTicks.push_back(millis);
        if (forwardTo)
            forwardTo->restCallback(millis);
    }
    void secondsGoalCallback(int64_t millis) override
    {
        goalTicks.push_back(millis);
        if (forwardTo)
            forwardTo->secondsGoalCallback(millis);
    }
    void speakExerciseState() override
    {
        ++phaseWords;
        if (forwardTo)
            forwardTo->speakExerciseState();
    }
    bool countOutRepsLoud(int64_t count) override
    {
        counted.push_back(count);
        return forwardTo ? forwardTo->countOutRepsLoud(count) : count >= 1;
    }
    void countAttemptSecondsLoud(int64_t seconds) override
    {
        heldSeconds.push_back(seconds);
        if (forwardTo)
            forwardTo->countAttemptSecondsLoud(seconds);
    }
    void announceGetReadyUnilateralRight() override
    {
        said.push_back("get_ready_right_side");
        if (forwardTo)
            forwardTo->announceGetReadyUnilateralRight();
    }
    void announceWorkoutFinished() override
    {
        said.push_back("workout_done");
        if (forwardTo)
            forwardTo->announceWorkoutFinished();
    }
    void playRestAsNeeded() override
    {
        said.push_back("rest_as_needed");
        if (forwardTo)
            forwardTo->playRestAsNeeded();
    }
    void startRest(int64_t seconds, BaseExercisePlayer &player) override
    {
        said.push_back("rest " + std::to_string(seconds));
        if (forwardTo)
            forwardTo->startRest(seconds, player);
    }
    void shouldAnnounceNextExercise(BaseExercisePlayer &player) override
    {
        said.push_back("next exercise?");
        if (forwardTo)
            forwardTo->shouldAnnounceNextExercise(player);
    }

    std::vector<int64_t> restTicks;
    std::vector<int64_t> goalTicks;
    std::vector<int64_t> counted;
    std::vector<int64_t> heldSeconds;
    std::vector<std::string> said;
    int phaseWords = 0;
    /// The real cues, when a test hears what they play.
    IWorkoutAudioCues *forwardTo = nullptr;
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
    void resetState() override
    {
        ++resets;
        if (forwardTo)
            forwardTo->resetState();
    }
    void onSetFinished(bool isRecording) override
    {
        finished.push_back(isRecording);
        if (forwardTo)
            forwardTo->onSetFinished(isRecording);
    }
    int64_t cameraRepCount() const override { return forwardTo ? forwardTo->cameraRepCount() : cameraCount; }
    bool repsFromSensor() const override { return sensorCounted ? sensorCounted() : fromSensor; }

    int resets = 0;
    std::vector<bool> finished;
    int64_t cameraCount = 0;
    bool fromSensor = false;
    /// Asked at each question in place of fromSensor, as the App asks the sensor's state.
    std::function<bool()> sensorCounted;
    /// Real counters that the calls go on to, after they are recorded.
    IRepCounters *forwardTo = nullptr;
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

/// Applies a preset by taking its name and tempo; the program has a prescription only when given one.
class FakeSwapSources : public IExerciseSwapSources {
public:
    QFuture<BaseExerciseRoutine> applyPreset(const BaseExerciseRoutine &routine, const ExercisePreset &preset) override
    {
        BaseExerciseRoutine applied = routine;
        applied.name = preset.name;
        applied.exerciseTimings = preset.exerciseTimings;
        return QtFuture::makeReadyFuture(applied);
    }
    QFuture<std::optional<ExercisePrescription>> prescriptionForPreset(const std::string &scheduleId,
                                                                      const std::optional<std::string> &,
                                                                      const std::optional<std::string> &,
                                                                      const std::string &presetId,
                                                                      const std::optional<std::string> &) override
    {
        asked.push_back(scheduleId + "/" + presetId);
        return QtFuture::makeReadyFuture(prescription);
    }
    std::optional<ExercisePrescription> prescription;
    std::vector<std::string> asked;
};

} // namespace movara::test_support
