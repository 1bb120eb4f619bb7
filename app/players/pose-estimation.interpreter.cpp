#include "players/pose-estimation.interpreter.h"

#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "players/base-exercise.player.a.h"
#include "players/ml-rep.interpreter.h"
#include "players/player-state.h"
#include "players/workout.player.h"
#include "utils/app-settings.h"

#include <cstdio>

namespace movara {

namespace {

template <typename T> std::optional<T> mergedField(const std::optional<T> &preset, const std::optional<T> &exercise)
{
    return preset ? preset : exercise;
}

const RepTrackingConfig *configOf(const std::optional<RepTrackingConfig> &config)
{
    return config ? &*config : nullptr;
}

Json configJson(const RepTrackingConfig *config)
{
    return config ? config->toJson() : Json();
}

} // namespace

std::optional<std::vector<JointAngleConfig>> jointAngleConfigsFor(const std::string &joint)
{
    using L = PoseLandmarkType;
    if (joint == "elbow")
        return std::vector<JointAngleConfig>{{L::rightElbow, L::rightShoulder, L::rightWrist, "right"},
                                             {L::leftElbow, L::leftShoulder, L::leftWrist, "left"}};
    if (joint == "knee")
        return std::vector<JointAngleConfig>{{L::rightKnee, L::rightHip, L::rightAnkle, "right"},
                                             {L::leftKnee, L::leftHip, L::leftAnkle, "left"}};
    if (joint == "hip")
        return std::vector<JointAngleConfig>{{L::rightHip, L::rightShoulder, L::rightKnee, "right"},
                                             {L::leftHip, L::leftShoulder, L::leftKnee, "left"}};
    if (joint == "shoulder")
        return std::vector<JointAngleConfig>{{L::rightShoulder, L::rightElbow, L::rightHip, "right"},
                                             {L::leftShoulder, L::leftElbow, L::leftHip, "left"}};
    return std::nullopt;
}

std::optional<RepTrackingConfig> mergeRepTrackingConfig(const std::optional<RepTrackingConfig> &preset,
                                                        const std::optional<RepTrackingConfig> &exercise)
{
    if (!preset)
        return exercise;
    if (!exercise)
        return preset;
    RepTrackingConfig merged;
    merged.trackingJoint = mergedField(preset->trackingJoint, exercise->trackingJoint);
    merged.flexedThreshold = mergedField(preset->flexedThreshold, exercise->flexedThreshold);
    merged.extendedThreshold = mergedField(preset->extendedThreshold, exercise->extendedThreshold);
    merged.isNegative = mergedField(preset->isNegative, exercise->isNegative);
    merged.isStatic = mergedField(preset->isStatic, exercise->isStatic);
    merged.startsFlexed = mergedField(preset->startsFlexed, exercise->startsFlexed);
    merged.detectHyperextension = mergedField(preset->detectHyperextension, exercise->detectHyperextension);
    merged.gates = mergedField(preset->gates, exercise->gates);
    return merged;
}

std::string jointPlantedDebugText(size_t historyLength, const AppSettings &settings)
{
    char threshold[32];
    std::snprintf(threshold, sizeof threshold, "%.3f", settings.jointPlantedMaxMovement());
    return "init n=" + std::to_string(historyLength) + "/" + std::to_string(settings.jointPlantedBufferSize())
        + " t=" + threshold;
}

std::optional<ExerciseRepConfig> ExerciseRepConfig::fromRepTrackingConfig(const RepTrackingConfig &config,
                                                                          const AppSettings &settings)
{
    if (!config.trackingJoint)
        return std::nullopt;
    std::optional<std::vector<JointAngleConfig>> sides = jointAngleConfigsFor(*config.trackingJoint);
    if (!sides)
        return std::nullopt;
    ExerciseRepConfig result;
    result.trackingJoint = *config.trackingJoint;
    result.jointConfigs = std::move(*sides);
    result.isNegative = config.isNegative.value_or(false);
    for (const RepTrackingGate &gate : config.gates.value_or(std::vector<RepTrackingGate>{})) {
        const std::string type = gate.type.value_or("");
        if (type == "landmarkAlignment") {
            if (gate.landmarks && gate.landmarks->size() >= 2)
                result.gates.emplace_back(LandmarkAlignmentGate{*gate.landmarks, gate.axis == "horizontal"});
        } else if (type == "jointAngleRange") {
            if (auto joint = gate.joint ? jointAngleConfigsFor(*gate.joint) : std::nullopt)
                result.gates.emplace_back(
                    JointAngleRangeGate{std::move(*joint), gate.minAngle.value_or(0.0), gate.maxAngle.value_or(360.0)});
        } else if (type == "jointPlanted") {
            if (gate.joint)
                result.gates.emplace_back(JointPlantedGate{*gate.joint, {}, jointPlantedDebugText(0, settings)});
        }
    }
    return result;
}

PoseEstimationInterpreter::PoseEstimationInterpreter(Services services) : m_services(std::move(services))
{
    m_status.add(false);
}

BaseExercisePlayer *PoseEstimationInterpreter::baseExercisePlayer() const
{
    WorkoutPlayer *workout = m_services.workoutPlayer ? m_services.workoutPlayer() : nullptr;
    ExercisePlayer *player = workout ? workout->currentExercisePlayer() : nullptr;
    return player ? player->getCurrentBaseExercise() : nullptr;
}

BaseExerciseWorkout *PoseEstimationInterpreter::detectionExercise() const
{
    BaseExercisePlayer *player = baseExercisePlayer();
    if (!player)
        return nullptr;
    if (m_services.settings.startSetEarlyOnRep() && player->playerState().isResting())
        if (ExercisePlayer *next = player->getNextSetPlayer())
            if (BaseExercisePlayer *base = next->getCurrentBaseExercise())
                return &base->baseExercise();
    return &player->baseExercise();
}

const ExerciseRepConfig *PoseEstimationInterpreter::repConfig()
{
    BaseExerciseWorkout *exercise = detectionExercise();
    if (!exercise)
        return nullptr;
    const RepTrackingConfig *preset = configOf(exercise->getPreset().repTrackingConfig);
    const RepTrackingConfig *own = configOf(exercise->repTrackingConfig);
    if (!preset && !own)
        return nullptr;
    // The same objects with the same content are the same configuration: nothing is rebuilt.
    const Json presetJson = configJson(preset);
    const Json ownJson = configJson(own);
    if (m_cached && m_cached->preset == preset && m_cached->exercise == own && m_cached->presetJson == presetJson
        && m_cached->exerciseJson == ownJson)
        return m_cached->config ? &*m_cached->config : nullptr;
    const std::optional<RepTrackingConfig> merged =
        mergeRepTrackingConfig(exercise->getPreset().repTrackingConfig, exercise->repTrackingConfig);
    ++m_configBuilds;
    std::optional<ExerciseRepConfig> built;
    if (merged && merged->isStatic != true)
        built = ExerciseRepConfig::fromRepTrackingConfig(*merged, m_services.settings);
    m_cached = Cached{preset, own, presetJson, ownJson, std::move(built)};
    return m_cached->config ? &*m_cached->config : nullptr;
}

std::optional<std::string> PoseEstimationInterpreter::exerciseDetectionConfig() const
{
    const ExerciseRepConfig *config = const_cast<PoseEstimationInterpreter *>(this)->repConfig();
    return config ? std::optional<std::string>(config->trackingJoint) : std::nullopt;
}

std::optional<std::string> PoseEstimationInterpreter::exerciseName() const
{
    const BaseExerciseWorkout *exercise = detectionExercise();
    return exercise ? std::optional<std::string>(exercise->name) : std::nullopt;
}

void PoseEstimationInterpreter::resetState()
{
    m_phase = RepPhase::idle;
    m_reps.clear();
    m_cached.reset();
    m_status.add(false);
}

void PoseEstimationInterpreter::onSetFinished(bool)
{
    if (BaseExercisePlayer *player = baseExercisePlayer()) {
        BaseExerciseWorkout &exercise = player->baseExercise();
        const int64_t index = player->currentSetIndex();
        if (index < static_cast<int64_t>(exercise.sets.size()))
            exercise.sets[static_cast<size_t>(index)].repsVisuallyDetected = 0;
    }
}

void CameraRepCounters::resetState()
{
    m_rules.resetState();
    m_learned.resetState();
}

void CameraRepCounters::onSetFinished(bool isRecording)
{
    m_rules.onSetFinished(isRecording);
    m_learned.onSetFinished(isRecording);
}

int64_t CameraRepCounters::cameraRepCount() const
{
    return m_learned.repsDetected();
}

} // namespace movara
