#pragma once

#include "models/json.h"
#include "models/pose-estimation/ml-rep-model-spec.model.h"
#include "players/ml-rep-core.h"
#include "players/rep-interpreters.h"
#include "utils/static-instance.h"

#include <QFuture>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class AppSettings;
class BaseExercisePlayer;
class BaseExerciseWorkout;
class FutureTimer;
class IWorkoutAudioCues;
class MlRepCatalog;
class WorkoutPlayer;

/// A peak the learned counter marks for the camera player's snapshot.
struct AngleExtreme {
    bool isPeak = true;
    double angle = 0;
    int64_t repNumber = 0;
    /// Epoch milliseconds.
    int64_t time = 0;
};

/// Connects the learned repetition counter to the running workout: finds the model of the exercise in play
/// through the catalogue, filters frames by landmark visibility and by the set's state, turns each repetition
/// the core counts into the running set's count (spoken, and able to start the set), ends a set that has been
/// still for seven seconds, and reports every finished set to analytics.
class MlRepInterpreter : public IMlRepInterpreter {
public:
    static constexpr int64_t kInactivitySeconds = 7;

    struct Services {
        AppSettings &settings;
        MlRepCatalog &catalog;
        FutureTimer &timer;
        IWorkoutAudioCues &audio;
        MlRepCore::Services core;
        /// The running workout's player, none without a running workout.
        std::function<WorkoutPlayer *()> workoutPlayer;
        std::function<void()> playTickSound5;
        std::function<void()> playTickSound6;
        std::function<void(const std::string &name, const Json &properties)> logEvent;
        /// Epoch milliseconds.
        std::function<int64_t()> nowMs;
        /// The edition's rep-tracking switch.
        bool repTrackingFeatureEnabled = true;
    };

    using Instance = StaticInstance<MlRepInterpreter>;

    explicit MlRepInterpreter(Services services);

    BaseExercisePlayer *baseExercisePlayer() const;
    /// During a rest with early start allowed, the exercise of the next set; else the player's own.
    BaseExerciseWorkout *detectionExercise() const;
    const MlRepModelSpec *activeMlSpec() const;

    bool isActiveForCurrentPreset() const override;
    bool processPose(const DetectedPose &pose) override;
    bool checkInactivity() override;
    int64_t repCount() const override { return m_repsDetected; }
    const std::vector<RepData> &reps() const override { return m_reps; }
    std::optional<RepSnapshotMarker> pendingSnapshot() const override;
    void clearPendingSnapshot() override { m_pendingExtreme.reset(); }

    /// Ends the set on the user's behalf.
    void reset();
    void resetState();
    void onSetFinished(bool videoRecorded);
    QFuture<void> prewarmCurrentPreset();
    std::optional<double> secondsUntilReset() const;

    MlRepCore &core() { return m_core; }
    int64_t repsDetected() const { return m_repsDetected; }
    int64_t framesProcessed() const { return m_framesProcessed; }
    int64_t framesIn() const { return m_framesIn; }
    int64_t visibleLandmarks() const { return m_visibleLandmarks; }
    bool landmarksOk() const { return m_landmarksOk; }
    int64_t fastRejected() const { return m_fastRejected; }
    const std::optional<AngleExtreme> &pendingExtreme() const { return m_pendingExtreme; }

private:
    Services m_services;
    MlRepCore m_core;
    int64_t m_repsDetected = 0;
    std::vector<RepData> m_reps;
    std::optional<AngleExtreme> m_pendingExtreme;
    int64_t m_framesProcessed = 0;
    int64_t m_framesIn = 0;
    int64_t m_visibleLandmarks = 0;
    bool m_landmarksOk = false;
    std::optional<int64_t> m_lastRepAt;
    int64_t m_fastRejected = 0;
    std::string m_lastPhase = "neutral";
    std::optional<int64_t> m_lastActivityAt;
    std::optional<int64_t> m_lastTickSecond;
};

} // namespace movara
