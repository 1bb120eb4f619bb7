#include "blocs/tavik.state.h"

#include "players/base-exercise.player.a.h"
#include "players/emom-exercise.player.h"
#include "players/player-state.h"
#include "players/workout.player.h"
#include "utils/async-timer.h"
#include "utils/logging.h"
#include "utils/preferences.interface.h"
#include "utils/when-done.h"

#include <QPromise>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numeric>

namespace movara {

namespace {

// Bounds of the buffers, so that memory stays constant through long workouts.
constexpr size_t kGradientSamples = 3;
constexpr size_t kHistorySamples = 1000;
constexpr size_t kPreRollSamples = 10;
constexpr size_t kTraceSamples = 1000;

// Thresholds of the detectors, in millimetres and millimetres per second.
constexpr double kStillGradient = 10;
constexpr int kRestBand = 5;
constexpr int kStillSpread = 10;
constexpr int kTurnBand = 10;
constexpr double kStartGradientMin = 50;
constexpr double kStartGradientMax = 2000;
constexpr int kStartFrames = 3;
constexpr int kMinRepSpan = 100;
constexpr size_t kDetectorSamples = 10;
constexpr size_t kSmoothingSamples = 5;

template <typename T> void pushBounded(std::deque<T> &list, T value, size_t bound)
{
    list.push_back(value);
    while (list.size() > bound)
        list.pop_front();
}

template <typename T> void pushBounded(std::vector<T> &list, T value, size_t bound)
{
    list.push_back(value);
    if (list.size() > bound)
        list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(list.size() - bound));
}

/// Halves away from zero, as the detector rounds.
int roundHalfAway(double value)
{
    return static_cast<int>(std::lround(value));
}

std::string seconds(int64_t ms)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(ms) / 1000.0);
    return text;
}

} // namespace

TavikState::TavikState(Services services, QObject *parent) : QObject(parent), m_services(std::move(services))
{
    if (!m_services.nowMs)
        throw std::invalid_argument("TavikState needs a clock");
    loadDeviceProperties();
}

void TavikState::loadDeviceProperties()
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    m_loaded = promise->future();
    if (!m_services.preferences) {
        promise->finish();
        return;
    }
    const auto failed = [promise](const std::exception &error) {
        log().warning(std::string("TavikState: Error loading device properties: ") + error.what());
        promise->finish();
    };
    whenDone(
        this, failedOnThrow([this] { return m_services.preferences->getAll(); }),
        [this, promise, failed](const PreferenceMap &stored) {
            const auto found = stored.find(kDevicePropertiesKey);
            if (found == stored.end()) {
                log().info("TavikState: No calibrated properties found, using defaults");
                promise->finish();
                return;
            }
            try {
                if (!std::holds_alternative<std::string>(found->second))
                    throw std::runtime_error("the stored value is not a text");
                const TavikDeviceProperties read =
                    TavikDeviceProperties::fromJson(Json::parse(std::get<std::string>(found->second)));
                // A calibration that the slot detection would divide by zero with is no calibration.
                if (const auto reason = read.invalidReason())
                    throw std::runtime_error("unusable calibration: " + *reason);
                m_deviceProperties = read;
            } catch (const std::exception &error) {
                failed(error);
                return;
            }
            logProperties("TavikState: Loaded calibrated device properties from storage");
            emit changed();
            promise->finish();
        },
        failed);
}

void TavikState::logProperties(const std::string &headline) const
{
    log().info(headline);
    log().info("  - Plate Height: " + std::to_string(m_deviceProperties.plateHeight) + " mm");
    log().info("  - Total Pin Slots: " + std::to_string(m_deviceProperties.totalPinSlots));
    log().info("  - Lowest Pin Position Height: " + std::to_string(m_deviceProperties.lowestPinPositionHeight) + " mm");
}

QFuture<void> TavikState::updateDeviceProperties(const TavikDeviceProperties &properties)
{
    if (const auto reason = properties.invalidReason())
        return QtFuture::makeExceptionalFuture(
            std::make_exception_ptr(std::invalid_argument("The calibration cannot be used: " + *reason)));
    m_deviceProperties = properties;
    if (!m_services.preferences)
        return QtFuture::makeReadyFuture();
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    whenDone(
        this,
        failedOnThrow([this] {
            return m_services.preferences->set(kDevicePropertiesKey, m_deviceProperties.toJson().dump());
        }),
        [this, promise] {
            logProperties("TavikState: Updated and saved device properties");
            emit changed();
            promise->finish();
        },
        [promise](const std::exception &error) {
            log().warning(std::string("TavikState: Error saving device properties: ") + error.what());
            promise->setException(std::make_exception_ptr(std::runtime_error(error.what())));
            promise->finish();
        });
    return promise->future();
}

int TavikState::normalizedDistance() const
{
    if (!m_selectedWeightSlot)
        return m_currentDistance;
    return m_currentDistance - *m_selectedWeightSlot * m_deviceProperties.plateHeight;
}

int TavikState::assumedFrequency() const
{
    const int frequency = m_services.frequency();
    return frequency > 0 ? frequency : 10;
}

ExerciseSet *TavikState::currentSet() const
{
    BaseExercisePlayer *player = m_services.currentExercisePlayer();
    return player ? player->baseExercise().getCurrentSet() : nullptr;
}

int TavikState::smoothedDistance() const
{
    if (m_distanceHistory.size() < kSmoothingSamples)
        return roundHalfAway(m_currentDistance / 10.0) * 10;
    const int sum = std::accumulate(m_distanceHistory.end() - kSmoothingSamples, m_distanceHistory.end(), 0);
    return roundHalfAway(roundHalfAway(sum / double(kSmoothingSamples)) / 10.0) * 10;
}

void TavikState::updateDistance(double rawDistance)
{
    BaseExercisePlayer *player = m_services.currentExercisePlayer();
    if (!player || !player->baseExercise().isTavikCompatible() || !m_services.isConnected() ||
        !std::isfinite(rawDistance))
        return;

    m_previousDistance = m_currentDistance;
    const int raw = static_cast<int>(std::clamp(rawDistance, -1e9, 1e9));
    const TavikDeviceProperties &p = m_deviceProperties;
    // In both mountings the distance grows while the weight is lifted.
    if (p.isSensorAbove)
        m_currentDistance = std::max(0, p.lowestPinPositionHeight - raw);
    else
        m_currentDistance = std::min(std::max(0, raw - p.lowestPinPositionHeight), p.maxHeight);
    const int frequency = assumedFrequency();
    m_gradient = double(m_currentDistance - m_previousDistance) * frequency;

    pushBounded(m_gradients, m_gradient, kGradientSamples);
    pushBounded(m_distanceHistory, m_currentDistance, kHistorySamples);
    if (m_isExercising) {
        if (ExerciseSet *set = currentSet()) {
            if (!set->distanceReadings)
                set->distanceReadings.emplace();
            pushBounded(*set->distanceReadings, int64_t(m_currentDistance), kTraceSamples);
        }
    } else {
        pushBounded(m_preRollDistances, m_currentDistance, kPreRollSamples);
    }

    if (std::abs(m_gradient) > kStillGradient)
        m_inactiveFrames = 0;
    else if (normalizedDistance() < kRestBand)
        ++m_inactiveFrames;
    if (m_isExercising && m_inactiveFrames >= frequency)
        endSet();

    // The detectors run on every second sample.
    if (++m_frameCounter >= 2) {
        m_frameCounter = 0;
        if (!m_isExercising)
            detectWeightSlot();
        detectReps();
    }
    emit changed();
}

void TavikState::detectWeightSlot()
{
    const int frames = m_services.frequency();
    if (frames <= 0 || m_distanceHistory.size() < size_t(frames))
        return;
    const auto first = m_distanceHistory.end() - frames;
    const auto [low, high] = std::minmax_element(first, m_distanceHistory.end());
    if (*high - *low > kStillSpread)
        return;
    const int average = std::accumulate(first, m_distanceHistory.end(), 0) / frames;
    const TavikDeviceProperties &p = m_deviceProperties;
    const int slot = roundHalfAway(
        std::clamp(double(average) / p.plateHeight, 0.0, double(p.totalPinSlots)));
    m_selectedWeightSlot = slot;
    const int weight = (p.totalPinSlots - slot) * p.weightSteps;
    if (m_detectedWeight != weight)
        m_detectedWeight = weight;
    setExerciseWeight();
}

void TavikState::setExerciseWeight()
{
    BaseExercisePlayer *player = m_services.currentExercisePlayer();
    if (!player || !m_detectedWeight)
        return;
    // While resting the weight belongs to the set that comes next.
    const int64_t index = player->currentSetIndex() + (player->playerState().isResting() ? 1 : 0);
    auto &sets = player->baseExercise().sets;
    if (index < 0 || index >= int64_t(sets.size()))
        return;
    const double weight = *m_detectedWeight;
    if (sets[size_t(index)].weight == weight)
        return;
    player->setWeight(weight, index);
    player->updatePlayerState();
    player->workoutPlayer().updateWorkoutPlayerSubject();
}

bool TavikState::gradientIsStable() const
{
    return m_gradients.size() == kGradientSamples &&
        std::all_of(m_gradients.begin(), m_gradients.end(), [](double g) { return std::abs(g) < kStillGradient; });
}

void TavikState::detectReps(bool restedAtBottom)
{
    if (m_distanceHistory.size() < kDetectorSamples)
        return;
    const int b = smoothedDistance();
    if (!m_peakDistance && !m_valleyDistance) {
        m_valleyDistance = b;
        m_movingUp = true;
        return;
    }
    const int64_t now = m_services.nowMs();

    if (m_movingUp && !m_isExercising) {
        if (m_gradient >= kStartGradientMin && m_gradient <= kStartGradientMax) {
            if (++m_startCounter == 1)
                m_firstValidFrameTime = now;
            if (m_startCounter >= kStartFrames)
                startSet(now);
        } else {
            m_startCounter = 0;
            m_firstValidFrameTime.reset();
        }
        return;
    }

    if (m_movingUp) {
        if (m_valleyDistance && b > *m_valleyDistance + kTurnBand && !m_liftStarted) {
            m_liftStarted = true;
            m_repStartTime = now;
        }
        if (!m_peakDistance || b > *m_peakDistance) {
            m_peakDistance = b;
            m_peakTime = now;
            return;
        }
        if (b < *m_peakDistance - kTurnBand) {
            m_movingUp = false;
            m_valleyDistance = b;
        }
        return;
    }

    m_startCounter = 0;
    if (!m_valleyDistance || b < *m_valleyDistance) {
        m_valleyDistance = b;
        return;
    }
    if (b <= *m_valleyDistance + kTurnBand && !restedAtBottom && !gradientIsStable())
        return;
    if (m_peakDistance && m_repStartTime && m_peakTime && *m_peakDistance - *m_valleyDistance >= kMinRepSpan)
        countRep(now);
    m_movingUp = true;
    m_peakDistance = b;
}

void TavikState::startSet(int64_t now)
{
    m_isExercising = true;
    m_repsFromSensor = true;
    m_repCount = 0;
    BaseExercisePlayer *player = m_services.currentExercisePlayer();
    if (player) {
        player->playerState().setPlaying(true);
        player->workoutPlayer().setPlaying(true);
        // A set the sensor started starts the workout as a press of play does: an exercise chosen in the
        // overview afterwards is only shown, and the rest that runs stays the current one.
        player->workoutPlayer().markStarted();
        // The lift moves a waiting or resting player into its set (an EMOM player runs its own next-set
        // step). A set that already runs, as a superset starts its next member's, is the one lifted: moving
        // on would log it with no repetitions and count the lift into nothing.
        const std::optional<ExerciseState> phase = player->playerState().exerciseState();
        if (!phase || *phase == ExerciseState::Rest || *phase == ExerciseState::GetReady ||
            *phase == ExerciseState::ChallengeRest)
            player->nextSet(true);
        // The player that runs the lifted set now (a superset may have handed over to its next member).
        if (BaseExercisePlayer *lifted = m_services.currentExercisePlayer()) {
            m_countedPlayer = lifted;
            m_countedSet = lifted->currentSetIndex();
        }
    }
    // The lists go to the set the player moved on to: attached before the move, the pre-roll would replace
    // the trace of the set just finished.
    if (ExerciseSet *set = currentSet()) {
        set->distanceReadings = std::vector<int64_t>(m_preRollDistances.begin(), m_preRollDistances.end());
        set->repStatistics.emplace();
    }
    m_preRollDistances.clear();
    log().info("Exercise session started after " + std::to_string(m_startCounter) + " valid frames");
    m_repStartTime = m_firstValidFrameTime.value_or(now);
    m_liftStarted = true;
}

void TavikState::countRep(int64_t now)
{
    ++m_repCount;
    m_liftStarted = false;
    m_services.hapticImpulse();
    BaseExercisePlayer *player = m_services.currentExercisePlayer();
    if (player)
        player->liveCount = m_repCount;
    m_services.countOutRepsLoud(m_repCount);
    if (player)
        player->updatePlayerState();

    const int64_t total = now - *m_repStartTime;
    const int64_t up = *m_peakTime - *m_repStartTime;
    const int64_t down = now - *m_peakTime;
    if (ExerciseSet *set = currentSet()) {
        if (!set->repStatistics)
            set->repStatistics.emplace();
        set->repStatistics->push_back(RepStatistics{std::chrono::milliseconds(total), std::chrono::milliseconds(up)});
    }
    log().info("Rep #" + std::to_string(m_repCount) + ": Total=" + seconds(total) + "s, Up=" + seconds(up) +
               "s, Down=" + seconds(down) + "s");
}

bool TavikState::repsFromSensor() const
{
    if (!m_repsFromSensor || !m_countedPlayer)
        return false;
    BaseExercisePlayer *current = m_services.currentExercisePlayer();
    return current == m_countedPlayer && current->currentSetIndex() == m_countedSet;
}

void TavikState::endSet()
{
    // A repetition whose bottom was reached with this sample still counts: the second of rest that ends the
    // set is the bottom's settling, also when a 1 mm jitter keeps the gradient at 10 mm/s.
    detectReps(true);
    if (BaseExercisePlayer *player = m_services.currentExercisePlayer()) {
        if (auto *emom = qobject_cast<EmomExercisePlayer *>(player)) {
            emom->playerState().setSetRunning(false);
            if (emom->playerState().exerciseState() != ExerciseState::Rest) {
                emom->emomTimer().pause();
                emom->enterRepCount();
                emom->rest();
            }
            emom->updatePlayerState();
        } else {
            player->stop();
        }
    }
    stopExercising();
    log().info("Exercise session ended after " + std::to_string(m_inactiveFrames) +
               " frames of inactivity - rep detection state reset");
}

void TavikState::stopExercising()
{
    m_isExercising = false;
    m_peakDistance.reset();
    m_valleyDistance.reset();
    m_repStartTime.reset();
    m_peakTime.reset();
    m_firstValidFrameTime.reset();
    m_movingUp = false;
    m_startCounter = 0;
    m_gradients.clear();
}

void TavikState::keepCountInSet()
{
    ExerciseSet *set = currentSet();
    BaseExercisePlayer *player = m_services.currentExercisePlayer();
    if (!set || !player || m_repCount <= 0)
        return;
    // Only the count: the progression and the feedback wait for the set's end, which sees the whole count.
    set->setReps(static_cast<double>(m_repCount));
    player->updatePlayerState();
    player->persistUnfinishedWorkoutDispatch();
}

void TavikState::clear()
{
    m_currentDistance = 0;
    m_previousDistance = 0;
    m_gradient = 0;
    m_gradients.clear();
    m_distanceHistory.clear();
    // A link that drops in the middle of a set leaves what was counted in it: the set shows the count and
    // keeps it stored while the link is down, goes on after a reconnect, and its end commits the sensor's
    // count. Outside a set the sensor's state starts afresh.
    if (m_isExercising) {
        keepCountInSet();
    } else {
        if (ExerciseSet *set = currentSet()) {
            set->distanceReadings.emplace();
            set->repStatistics.emplace();
        }
        m_repsFromSensor = false;
    }
    emit changed();
}

} // namespace movara
