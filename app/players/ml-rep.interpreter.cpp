#include "players/ml-rep.interpreter.h"

#include "players/counting-phase.h"

#include "blocs/ml-rep-catalog.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "players/base-exercise.player.a.h"
#include "players/player-services.h"
#include "players/player-state.h"
#include "players/workout.player.h"
#include "utils/app-settings.h"
#include "utils/async-timer.h"

#include <array>

namespace movara {

namespace {

constexpr std::array<PoseLandmarkType, 8> kGateLandmarks = {
    PoseLandmarkType::leftShoulder, PoseLandmarkType::rightShoulder, PoseLandmarkType::leftHip,
    PoseLandmarkType::rightHip,     PoseLandmarkType::leftElbow,     PoseLandmarkType::rightElbow,
    PoseLandmarkType::leftKnee,     PoseLandmarkType::rightKnee};

} // namespace

bool isCountingPhase(const std::optional<ExerciseState> &state)
{
    if (!state)
        return false;
    switch (*state) {
    case ExerciseState::Exercising:
    case ExerciseState::Static:
    case ExerciseState::Hold:
    case ExerciseState::HoldDown:
    case ExerciseState::Negative:
    case ExerciseState::Positive:
        return true;
    default:
        return false;
    }
}

MlRepInterpreter::MlRepInterpreter(Services services) : m_services(std::move(services)), m_core(m_services.core) {}

BaseExercisePlayer *MlRepInterpreter::baseExercisePlayer() const
{
    WorkoutPlayer *workout = m_services.workoutPlayer ? m_services.workoutPlayer() : nullptr;
    ExercisePlayer *player = workout ? workout->currentExercisePlayer() : nullptr;
    return player ? player->getCurrentBaseExercise() : nullptr;
}

BaseExerciseWorkout *MlRepInterpreter::detectionExercise() const
{
    BaseExercisePlayer *player = baseExercisePlayer();
    if (!player)
        return nullptr;
    if (m_services.settings.startSetEarlyOnRep() && player->playerState().isResting()) {
        if (ExercisePlayer *next = player->getNextSetPlayer())
            if (BaseExercisePlayer *base = next->getCurrentBaseExercise())
                return &base->baseExercise();
    }
    return &player->baseExercise();
}

const MlRepModelSpec *MlRepInterpreter::activeMlSpec() const
{
    const BaseExerciseWorkout *exercise = detectionExercise();
    return exercise ? m_services.catalog.specForPreset(exercise->id, *exercise) : nullptr;
}

bool MlRepInterpreter::isActiveForCurrentPreset() const
{
    return m_services.repTrackingFeatureEnabled && activeMlSpec();
}

bool MlRepInterpreter::processPose(const DetectedPose &pose)
{
    ++m_framesIn;
    const MlRepModelSpec *spec = activeMlSpec();
    if (!spec)
        return false;

    const double minLikelihood = m_services.settings.landmarkMinLikelihood();
    int64_t visible = 0;
    for (PoseLandmarkType type : kGateLandmarks)
        if (const PoseLandmark *landmark = pose.find(type); landmark && landmark->likelihood >= minLikelihood)
            ++visible;
    const int64_t minimum = m_services.settings.minVisibleLandmarks();
    m_visibleLandmarks = visible;
    m_landmarksOk = visible >= minimum;
    if (minimum >= 1 && visible < minimum)
        return false;

    if (!m_core.spec() || m_core.spec()->cacheKey() != spec->cacheKey())
        m_core.setSpec(*spec);

    WorkoutPlayer *workout = m_services.workoutPlayer ? m_services.workoutPlayer() : nullptr;
    BaseExercisePlayer *player = baseExercisePlayer();
    const bool inRest = player && player->playerState().isResting();
    const bool early = m_services.settings.startSetEarlyOnRep();
    const bool notStarted = workout && !workout->wasStarted();
    const bool getReady = player && player->playerState().exerciseState() == ExerciseState::GetReady;
    const bool paused = workout && workout->wasStarted() && !workout->isPlaying();
    const bool autoStart = early && !paused && (inRest || notStarted || getReady);

    if (paused) {
        if (m_lastActivityAt)
            m_lastActivityAt = m_services.nowMs();
        m_lastTickSecond.reset();
        return false;
    }
    if (workout && !workout->isPlaying() && !autoStart)
        return false;
    if (player && !isCountingPhase(player->playerState().exerciseState()) && !autoStart)
        return false;
    if (checkInactivity())
        return false;

    m_core.processPose(&pose);
    ++m_framesProcessed;
    const std::string phase = m_core.counter() ? m_core.counter()->phase : "neutral";
    if (phase != m_lastPhase) {
        m_lastActivityAt = m_services.nowMs();
        m_lastPhase = phase;
    }
    if (m_core.enteredFlexedThisFrame())
        m_pendingExtreme = AngleExtreme{true, 0.0, m_core.counter() ? m_core.counter()->count : 0, m_services.nowMs()};
    if (!m_core.repCountedThisFrame())
        return false;

    const int64_t now = m_services.nowMs();
    const int64_t minimumGap = m_services.settings.minRepDurationMs();
    if (minimumGap > 0 && m_lastRepAt && now - *m_lastRepAt < minimumGap) {
        ++m_fastRejected;
        return false;
    }
    m_lastRepAt = now;

    if (early) {
        if (notStarted && workout && player) {
            workout->markStarted();
            workout->setPlaying(true);
            player->start(BaseExercisePlayer::StartOptions{false, true, true});
            workout->updateWorkoutPlayerSubject();
        } else if (getReady) {
            m_services.timer.skipTimer();
        } else if (inRest && player) {
            if (workout && !workout->isPlaying())
                workout->setPlaying(true);
            player->startNextSetEarly();
        }
    }
    ++m_repsDetected;
    // The player's start above resets this interpreter; what follows belongs to the set it started.
    if (BaseExercisePlayer *current = baseExercisePlayer())
        current->liveCount = m_repsDetected;
    m_services.audio.countOutRepsLoud(m_repsDetected);
    m_reps.push_back(RepData{m_repsDetected, std::nullopt, now, std::nullopt, now});
    return true;
}

bool MlRepInterpreter::checkInactivity()
{
    if (!m_services.settings.stopSetOnInactivity() || m_repsDetected <= 0 || !m_lastActivityAt)
        return false;
    const int64_t elapsed = (m_services.nowMs() - *m_lastActivityAt) / 1000;
    if (elapsed >= kInactivitySeconds) {
        reset();
        return true;
    }
    const int64_t left = kInactivitySeconds - elapsed;
    if (left > 3 || left == m_lastTickSecond)
        return false;
    m_lastTickSecond = left;
    const auto &tick = left == 1 ? m_services.playTickSound6 : m_services.playTickSound5;
    if (tick)
        tick();
    return false;
}

void MlRepInterpreter::reset()
{
    if (BaseExercisePlayer *player = baseExercisePlayer()) {
        player->liveCount = m_repsDetected;
        player->stop();
    }
    resetState();
}

void MlRepInterpreter::resetState()
{
    m_repsDetected = 0;
    m_reps.clear();
    m_pendingExtreme.reset();
    m_framesProcessed = 0;
    m_framesIn = 0;
    m_visibleLandmarks = 0;
    m_landmarksOk = false;
    m_lastRepAt.reset();
    m_fastRejected = 0;
    m_lastPhase = "neutral";
    m_lastActivityAt.reset();
    m_lastTickSecond.reset();
    m_core.resetState();
}

void MlRepInterpreter::onSetFinished(bool videoRecorded)
{
    if (BaseExercisePlayer *player = baseExercisePlayer()) {
        BaseExerciseWorkout &exercise = player->baseExercise();
        const int64_t index = player->currentSetIndex();
        if (index < static_cast<int64_t>(exercise.sets.size()))
            exercise.sets[static_cast<size_t>(index)].repsVisuallyDetected = m_repsDetected;
    }
    if (m_framesProcessed == 0)
        return;
    const MlRepModelSpec *spec = activeMlSpec();
    const BaseExerciseWorkout *exercise = detectionExercise();
    if (!m_services.logEvent)
        return;
    m_services.logEvent("Set Finished Visual Rep Detection",
                        Json{{"repsDetected", m_repsDetected},
                             {"anglesComputed", m_framesProcessed},
                             {"videoRecorded", videoRecorded},
                             {"repTrackingFeatureEnabled", m_services.repTrackingFeatureEnabled},
                             {"poseEstimationEnabled", m_services.settings.poseEstimationEnabled()},
                             {"hadRepDetectionConfig", spec != nullptr},
                             {"exerciseName", exercise ? exercise->name : std::string()},
                             {"mlExerciseKey", spec ? spec->exerciseKey : std::string()},
                             {"mlModelVersion", spec ? spec->version : std::string()},
                             {"mlModelSource", spec ? modelSourceWire(spec->modelSource) : std::string()},
                             {"interpreter", "ml"}});
}

QFuture<void> MlRepInterpreter::prewarmCurrentPreset()
{
    const MlRepModelSpec *spec = activeMlSpec();
    return spec ? m_core.setSpec(*spec) : QtFuture::makeReadyFuture();
}

std::optional<double> MlRepInterpreter::secondsUntilReset() const
{
    if (!m_services.settings.stopSetOnInactivity() || m_repsDetected == 0 || !m_lastActivityAt)
        return std::nullopt;
    const double left = static_cast<double>(kInactivitySeconds)
        - static_cast<double>(m_services.nowMs() - *m_lastActivityAt) / 1000.0;
    return left > 0 ? std::optional<double>(left) : std::nullopt;
}

std::optional<RepSnapshotMarker> MlRepInterpreter::pendingSnapshot() const
{
    if (!m_pendingExtreme)
        return std::nullopt;
    return RepSnapshotMarker{m_pendingExtreme->repNumber, m_pendingExtreme->time};
}

} // namespace movara
