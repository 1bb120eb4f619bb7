#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/rep-tracking-config.model.h"
#include "models/pose-estimation/pose.model.h"
#include "players/player-services.h"
#include "players/rep-interpreters.h"
#include "utils/latest-value.h"
#include "utils/static-instance.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace movara {

class AppSettings;
class BaseExercisePlayer;
class BaseExerciseWorkout;
class MlRepInterpreter;
class WorkoutPlayer;

/// The joint angle measured on one side: at the vertex, spanned by the two other landmarks.
struct JointAngleConfig {
    PoseLandmarkType vertex;
    PoseLandmarkType from;
    PoseLandmarkType to;
    std::string side;
    bool operator==(const JointAngleConfig &) const = default;
};

struct JointAngleRangeGate {
    std::vector<JointAngleConfig> jointConfigs;
    double minAngle = 0;
    double maxAngle = 360;
};

struct JointPlantedGate {
    std::string joint;
    struct Sample {
        double torso, x, y;
    };
    std::vector<Sample> history;
    std::string debugText;
};

struct LandmarkAlignmentGate {
    std::vector<std::string> landmarks;
    bool horizontal = false;
};

using RuntimeGate = std::variant<JointAngleRangeGate, JointPlantedGate, LandmarkAlignmentGate>;

/// The angle-rule configuration of an exercise: the joint watched on each side and the runtime gates.
struct ExerciseRepConfig {
    std::string trackingJoint;
    /// Right side first, then left.
    std::vector<JointAngleConfig> jointConfigs;
    bool isNegative = false;
    std::vector<RuntimeGate> gates;

    /// None when the tracking joint is missing or not "elbow", "knee", "hip" or "shoulder".
    static std::optional<ExerciseRepConfig> fromRepTrackingConfig(const RepTrackingConfig &config,
                                                                  const AppSettings &settings);
};

/// The two side configurations of a tracking joint ("elbow", "knee", "hip", "shoulder"), none for others.
std::optional<std::vector<JointAngleConfig>> jointAngleConfigsFor(const std::string &joint);

/// The preset's values win; the exercise only fills what the preset leaves unset.
std::optional<RepTrackingConfig> mergeRepTrackingConfig(const std::optional<RepTrackingConfig> &preset,
                                                        const std::optional<RepTrackingConfig> &exercise);

/// "init n=<history>/<buffer size> t=<max movement, three decimals>".
std::string jointPlantedDebugText(size_t historyLength, const AppSettings &settings);

/// The rule-based side of camera repetition tracking. It receives no frames: it works out the angle-rule
/// configuration of the exercise in play (for the overlay, the recording sheet and the camera log), resets
/// with every set and writes 0 into a finished set's camera count before the learned counter writes its own.
class PoseEstimationInterpreter : public IPoseEstimationInterpreter {
public:
    enum class RepPhase { idle };

    struct Services {
        AppSettings &settings;
        std::function<WorkoutPlayer *()> workoutPlayer;
    };

    using Instance = StaticInstance<PoseEstimationInterpreter>;

    explicit PoseEstimationInterpreter(Services services);

    BaseExercisePlayer *baseExercisePlayer() const;
    BaseExerciseWorkout *detectionExercise() const;
    /// Cached while the preset's and the exercise's configurations stay the same objects with the same content.
    const ExerciseRepConfig *repConfig();

    std::optional<std::string> exerciseDetectionConfig() const override;
    std::optional<std::string> exerciseName() const override;
    const std::vector<RepData> &reps() const override { return m_reps; }
    std::optional<double> secondsUntilReset() const { return std::nullopt; }

    void resetState();
    void onSetFinished(bool videoRecorded);

    RepPhase phase() const { return m_phase; }
    /// How many times the configuration was worked out (not answered from the cache).
    int64_t configBuilds() const { return m_configBuilds; }
    LatestValue<bool> &status() { return m_status; }

private:
    struct Cached {
        const RepTrackingConfig *preset = nullptr;
        const RepTrackingConfig *exercise = nullptr;
        Json presetJson;
        Json exerciseJson;
        std::optional<ExerciseRepConfig> config;
    };

    Services m_services;
    std::optional<Cached> m_cached;
    int64_t m_configBuilds = 0;
    RepPhase m_phase = RepPhase::idle;
    std::vector<RepData> m_reps;
    LatestValue<bool> m_status;
};

/// The camera counters as the exercise players reset and report them: the angle-rule interpreter first, then
/// the learned one, whose count is the camera's; and whether the distance sensor counted the set.
class CameraRepCounters : public IRepCounters {
public:
    CameraRepCounters(PoseEstimationInterpreter &rules, MlRepInterpreter &learned,
                      std::function<bool()> sensorCounted = [] { return false; })
        : m_rules(rules), m_learned(learned), m_sensorCounted(std::move(sensorCounted))
    {
    }
    void resetState() override;
    void onSetFinished(bool isRecording) override;
    int64_t cameraRepCount() const override;
    bool repsFromSensor() const override { return m_sensorCounted(); }

private:
    PoseEstimationInterpreter &m_rules;
    MlRepInterpreter &m_learned;
    std::function<bool()> m_sensorCounted;
};

} // namespace movara
