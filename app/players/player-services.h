#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-prescription.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-status/exercise-status.model.h"
#include "models/user.model.h"

#include <QFuture>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace movara {

class AppSettings;
class BaseExercisePlayer;
class BaseExerciseWorkout;
class ExercisePreset;
class ExerciseSet;
class FutureTimer;

/// The spoken and sounded cues of a running workout, as the players ask for them.
class IWorkoutAudioCues {
public:
    virtual ~IWorkoutAudioCues() = default;
    /// Per-second callback of get-ready and rest countdowns, with the remaining milliseconds.
    virtual void restCallback(int64_t remainingMillis) = 0;
    /// Per-second callback of seconds-goal countdowns, with the remaining milliseconds.
    virtual void secondsGoalCallback(int64_t remainingMillis) = 0;
    /// Names the tempo phase of the workout's current exercise player.
    virtual void speakExerciseState() = 0;
    /// True when the count is said; false when counting out loud is off or the count is below 1.
    virtual bool countOutRepsLoud(int64_t count) = 0;
    virtual void countAttemptSecondsLoud(int64_t seconds) = 0;
    virtual void announceGetReadyUnilateralRight() = 0;
    virtual void announceWorkoutFinished() = 0;
    virtual void playRestAsNeeded() = 0;
    /// Announces a rest of that many seconds after the player's set, then what comes next.
    virtual void startRest(int64_t seconds, BaseExercisePlayer &player) = 0;
    virtual void shouldAnnounceNextExercise(BaseExercisePlayer &player) = 0;
};

/// The camera recording of the running set.
class ISetRecorder {
public:
    virtual ~ISetRecorder() = default;
    virtual QFuture<void> startVideoRecording() = 0;
    /// Stops the recording and attaches the file to the set; settles once it is attached or has failed.
    virtual QFuture<void> stopVideoRecording(ExerciseSet &set) = 0;
    virtual bool isRecording() const = 0;
    virtual QFuture<void> dispose() = 0;
};

/// The repetition counters outside the player (camera interpreters and distance sensor), which write their
/// counts into the current base player's live count.
class IRepCounters {
public:
    virtual ~IRepCounters() = default;
    /// Clears the per-set state of the camera interpreters.
    virtual void resetState() = 0;
    /// Tells the camera interpreters that the set ended, with whether the camera recorded it.
    virtual void onSetFinished(bool isRecording) = 0;
    /// Repetitions the learned camera counter counted in the running set.
    virtual int64_t cameraRepCount() const = 0;
    /// Whether the distance sensor counted the running set.
    virtual bool repsFromSensor() const = 0;
};

/// The page view of the player pages, which the workout player scrolls to the current exercise.
class IPlayerPageController {
public:
    virtual ~IPlayerPageController() = default;
    virtual void animateToPage(int page, int durationMs) = 0;
};

/// The exercise statuses of the athlete, as the players read them for previous values and recommendations.
class IPlayerStatusSource {
public:
    virtual ~IPlayerStatusSource() = default;
    /// The status held in the cache, none when it is not there.
    virtual std::optional<ExerciseStatus> getExerciseStatusForExerciseLocal(const BaseExerciseWorkout &exercise) = 0;
    /// The status of the athlete with that uid, fetched when the cache does not hold it; may be none.
    virtual QFuture<std::optional<ExerciseStatus>> getExerciseStatusForExercise(const BaseExerciseWorkout &exercise,
                                                                              const std::optional<std::string> &uid) = 0;
};

/// What swapping a running exercise for a preset needs of the program and the presets.
class IExerciseSwapSources {
public:
    virtual ~IExerciseSwapSources() = default;
    /// The planned exercise with the preset applied to it.
    virtual QFuture<BaseExerciseRoutine> applyPreset(const BaseExerciseRoutine &routine, const ExercisePreset &preset) = 0;
    /// The prescription for the preset in the program's phase: none without the program, the phase, the
    /// ability or a prescription.
    virtual QFuture<std::optional<ExercisePrescription>> prescriptionForPreset(
        const std::string &scheduleId, const std::optional<std::string> &mainAbility,
        const std::optional<std::string> &phaseId, const std::string &presetId,
        const std::optional<std::string> &routineId) = 0;
};

/// Runs a callback once after a delay; later calls do not cancel earlier ones.
using SingleShot = std::function<void(std::chrono::milliseconds, std::function<void()>)>;

/// Everything a workout player and its exercise players use of the rest of the App; none of it is owned.
struct PlayerServices {
    FutureTimer &timer;
    AppSettings &settings;
    IWorkoutAudioCues &audio;
    ISetRecorder &recorder;
    IRepCounters &counters;
    /// Whether the screen may turn to landscape; the end of a workout turns it off.
    std::function<void(bool)> toggleAllowLandscape = [](bool) {};
    /// Cached and stored exercise statuses; without them no previous values are known.
    IPlayerStatusSource *statuses = nullptr;
    /// The athlete of a workout by its creator's uid: the signed-in user, or a known user; none when unknown.
    std::function<std::optional<User>(const std::optional<std::string> &creatorUid)> athlete =
        [](const std::optional<std::string> &) { return std::nullopt; };
    /// The program and presets a swap reads; without them a swap to a preset fails.
    IExerciseSwapSources *swapSources = nullptr;
    /// Writes the running workout as the unfinished workout, without waiting for the write.
    std::function<void()> persistUnfinishedWorkout = []() {};
    /// The follow-up timer of repetition entries.
    SingleShot singleShot = [](std::chrono::milliseconds delay, std::function<void()> callback) {
        QTimer::singleShot(delay, std::move(callback));
    };
};

} // namespace movara
