#include "blocs/cardio-workout.player.h"

#include "blocs/ftms-device.service.h"
#include "blocs/wearable.state.h"
#include "blocs/workout.bloc.h"
#include "models/services/model-services.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QPromise>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace movara {

namespace {

using namespace std::chrono_literals;

// The machine needs a moment after a grant of control before it takes the next command.
constexpr auto kCardioControlSettleTime = 300ms;
// Machines that ignore a target sent before their workout started are told it again this long after the
// first sample under control.
constexpr auto kCardioInitialTargetDelay = 500ms;
constexpr int kCardioTickMs = 1000;
// About ten seconds of samples at most is lost to a kill of the program.
constexpr int kCardioSamplesBetweenPersists = 10;

double cardioNumber(const Json &value)
{
    return value.is_number() ? value.get<double>() : 0.0;
}

void logCardioFailure(const char *text, const std::exception &error)
{
    log().warning(std::string(text) + error.what());
}

} // namespace

CardioWorkoutPlayer::CardioWorkoutPlayer(WorkoutBloc &bloc, Services services, Workout workout)
    : WorkoutSession(bloc), m_services(std::move(services)), m_workout(std::move(workout))
{
}

CardioWorkoutPlayer::CardioWorkoutPlayer(WorkoutBloc &bloc, Services services, CardioType cardioType,
                                         const std::optional<std::vector<CardioInterval>> &intervals,
                                         FtmsDeviceService *service, QObject *parent)
    : CardioWorkoutPlayer(bloc, std::move(services), Workout::startCardioWorkout(cardioType))
{
    setParent(parent);
    m_workout.intervals = intervals;
    if (hasIntervals())
        m_workout.currentIntervalIndex = 0;
    if (service) {
        attach(service);
        startMachine();
        m_pendingInitialTarget = hasIntervals();
    }
    startIntervals();
}

std::unique_ptr<CardioWorkoutPlayer> CardioWorkoutPlayer::fromWorkout(WorkoutBloc &bloc, Services services, Workout stored)
{
    std::unique_ptr<CardioWorkoutPlayer> player(new CardioWorkoutPlayer(bloc, std::move(services), std::move(stored)));
    player->startIntervals();
    return player;
}

CardioWorkoutPlayer::~CardioWorkoutPlayer()
{
    dispose();
}

void CardioWorkoutPlayer::dispose()
{
    if (m_ticker)
        m_ticker->stop();
    if (m_service)
        QObject::disconnect(m_service, nullptr, this, nullptr);
    // The held machine stays connected for the next workout; one this session found itself has nobody else.
    if (m_ownService)
        m_ownService->dispose();
}

FtmsDeviceService *CardioWorkoutPlayer::service() const
{
    return m_service;
}

void CardioWorkoutPlayer::attach(FtmsDeviceService *service)
{
    m_service = service;
    connect(service, &FtmsDeviceService::changed, this, &WorkoutSession::changed);
    connect(service, &FtmsDeviceService::dataPoint, this, &CardioWorkoutPlayer::onSample);
}

void CardioWorkoutPlayer::startMachine()
{
    QPointer<FtmsDeviceService> machine(m_service);
    const auto failed = [](const std::exception &error) { logCardioFailure("Error initializing FTMS device: ", error); };
    whenDone(this, failedOnThrow([&] { return machine->requestControl(); }),
             [this, machine, failed] {
                 m_services.singleShot(kCardioControlSettleTime, [self = QPointer(this), machine, failed] {
                     if (self && machine)
                         whenDone(self, failedOnThrow([&] { return machine->startFtmsDeviceWorkout(); }), [] {}, failed);
                 });
             },
             failed);
}

// Intervals.

void CardioWorkoutPlayer::startIntervals()
{
    const std::optional<int64_t> index = m_workout.currentIntervalIndex;
    // A finished plan (no current interval) has nothing to measure.
    if (!hasIntervals() || !index || *index < 0 || *index >= int64_t(m_workout.intervals->size()))
        return;
    if (!m_ticker)
        m_ticker = m_services.makeTicker();
    m_ticker->start(kCardioTickMs, [this] { checkProgress(); });
    beginInterval(*index);
}

void CardioWorkoutPlayer::beginInterval(int64_t index)
{
    m_intervalStartMs = m_services.nowMs();
    m_intervalStartDistance = m_workout.distance.value_or(0.0) * 1000.0;
    m_intervalWork = 0;
    m_lastDataPointMs.reset();
    applyTarget(index);
    persist();
}

void CardioWorkoutPlayer::applyTarget(int64_t index)
{
    if (!hasIntervals() || index < 0 || index >= int64_t(m_workout.intervals->size()))
        return;
    const CardioInterval &interval = (*m_workout.intervals)[size_t(index)];
    if (!interval.targetType || !interval.targetValue || !interval.targetValue->is_number()) {
        emit changed();
        return;
    }
    const IntervalTargetType type = *interval.targetType;
    const double value = cardioNumber(*interval.targetValue);
    FtmsDeviceService *service = m_service;
    if (!service || !service->hasControlPoint() || !service->device()) {
        // Nothing to send it to; a held machine still shows what the interval asks for.
        if (service)
            service->recordTarget(type, value);
        emit changed();
        return;
    }
    QFuture<void> sent;
    switch (type) {
    case IntervalTargetType::resistance: sent = service->setResistanceLevel(int(std::lround(value))); break;
    case IntervalTargetType::power: sent = service->setTargetPower(int(std::lround(value))); break;
    case IntervalTargetType::speed: sent = service->setTargetSpeed(value); break;
    case IntervalTargetType::incline: sent = service->setTargetIncline(value); break;
    }
    whenDone(this, sent, [this] { emit changed(); },
             [this](const std::exception &error) {
                 logCardioFailure("Error setting interval target: ", error);
                 emit changed();
             });
}

void CardioWorkoutPlayer::checkProgress()
{
    if (isPaused() || !hasIntervals() || !m_workout.currentIntervalIndex || !m_intervalStartMs)
        return;
    const int64_t index = *m_workout.currentIntervalIndex;
    const int64_t count = int64_t(m_workout.intervals->size());
    if (index < 0 || index >= count) {
        m_ticker->stop();
        return;
    }
    const std::optional<double> elapsed = currentIntervalElapsedValue();
    if (!elapsed || *elapsed < cardioNumber((*m_workout.intervals)[size_t(index)].endValue))
        return;
    if (index + 1 < count) {
        m_workout.currentIntervalIndex = index + 1;
        beginInterval(index + 1);
    } else {
        m_workout.currentIntervalIndex.reset();
        m_ticker->stop();
        persist();
    }
    emit changed();
}

void CardioWorkoutPlayer::skipToInterval(int64_t index)
{
    if (!hasIntervals() || index < 0 || index >= int64_t(m_workout.intervals->size()))
        return;
    m_workout.currentIntervalIndex = index;
    if (m_ticker && m_ticker->isActive())
        beginInterval(index);
    else
        startIntervals();
    emit changed();
}

std::optional<CardioInterval> CardioWorkoutPlayer::currentInterval() const
{
    const std::optional<int64_t> index = m_workout.currentIntervalIndex;
    if (!hasIntervals() || !index || *index < 0 || *index >= int64_t(m_workout.intervals->size()))
        return std::nullopt;
    return (*m_workout.intervals)[size_t(*index)];
}

std::optional<double> CardioWorkoutPlayer::currentIntervalElapsedValue() const
{
    const std::optional<CardioInterval> interval = currentInterval();
    if (!interval)
        return std::nullopt;
    switch (interval->endType) {
    case IntervalEndType::time:
        if (!m_intervalStartMs)
            return std::nullopt;
        // A pause stops the clock of the interval.
        return double(m_pausedSinceMs.value_or(m_services.nowMs()) - *m_intervalStartMs) / 1000.0;
    case IntervalEndType::distance: return m_workout.distance.value_or(0.0) * 1000.0 - m_intervalStartDistance;
    case IntervalEndType::work: return m_intervalWork;
    }
    return std::nullopt;
}

std::optional<double> CardioWorkoutPlayer::currentIntervalRemainingValue() const
{
    const std::optional<double> elapsed = currentIntervalElapsedValue();
    if (!elapsed)
        return std::nullopt;
    const double end = cardioNumber(currentInterval()->endValue);
    // A negative end value is not a plan; it reads as nothing left.
    return std::max(0.0, std::min(end, end - *elapsed));
}

std::optional<double> CardioWorkoutPlayer::currentIntervalProgress() const
{
    const std::optional<double> elapsed = currentIntervalElapsedValue();
    if (!elapsed)
        return std::nullopt;
    const double end = cardioNumber(currentInterval()->endValue);
    if (end == 0)
        return std::nullopt;
    return std::clamp(*elapsed / end, 0.0, 1.0);
}

// Samples.

void CardioWorkoutPlayer::onSample(const FtmsWorkoutDataPoint &sample)
{
    if (!m_workout.dataPoints)
        m_workout.dataPoints.emplace();
    m_workout.addFtmsDataPoint(sample);
    const int64_t now = m_services.nowMs();
    if (m_lastDataPointMs && now > *m_lastDataPointMs)
        m_intervalWork += double(sample.power.value_or(0)) * double(now - *m_lastDataPointMs) / 1000.0 / 1000.0;
    m_lastDataPointMs = now;

    if (m_pendingInitialTarget && m_service && m_service->hasControl() && !m_workout.dataPoints->empty()) {
        m_pendingInitialTarget = false;
        // The interval running when the target is sent again, which the athlete may have skipped to.
        m_services.singleShot(kCardioInitialTargetDelay, [self = QPointer(this)] {
            if (self && self->m_workout.currentIntervalIndex)
                self->applyTarget(*self->m_workout.currentIntervalIndex);
        });
    }
    if (++m_samplesSincePersist >= kCardioSamplesBetweenPersists)
        persist();
    emit changed();
}

void CardioWorkoutPlayer::persist()
{
    m_samplesSincePersist = 0;
    if (bloc().workoutSession() == this)
        leaveRunning(this, bloc().persistUnfinishedWorkout(), "Persisting the cardio workout");
}

// The machine's operations.

QFuture<void> CardioWorkoutPlayer::scanForDevices()
{
    if (!m_service) {
        if (!m_services.makeService)
            return QtFuture::makeReadyFuture();
        // Found here, it gets no start-up sequence: targets reach it when the next interval begins.
        m_ownService = m_services.makeService();
        attach(m_ownService.get());
    }
    return m_service->scanForDevices();
}

QFuture<void> CardioWorkoutPlayer::setResistanceLevel(int level)
{
    return m_service ? m_service->setResistanceLevel(level) : QtFuture::makeReadyFuture();
}

QFuture<void> CardioWorkoutPlayer::pauseFtmsDeviceWorkout()
{
    if (isPaused())
        return QtFuture::makeReadyFuture();
    return commandThen(m_service ? failedOnThrow([&] { return m_service->pauseFtmsDeviceWorkout(); }) : QtFuture::makeReadyFuture(),
                       [this] {
                           if (!isPaused())
                               m_pausedSinceMs = m_services.nowMs();
                       });
}

QFuture<void> CardioWorkoutPlayer::resumeFtmsDeviceWorkout()
{
    if (!isPaused())
        return QtFuture::makeReadyFuture();
    // A machine that went away meanwhile has nothing to resume: the session's time goes on alone.
    const bool machine = m_service && m_service->device();
    return commandThen(machine ? failedOnThrow([&] { return m_service->startFtmsDeviceWorkout(); }) : QtFuture::makeReadyFuture(),
                       [this] {
                           if (!m_pausedSinceMs)
                               return;
                           const int64_t span = std::max<int64_t>(0, m_services.nowMs() - *m_pausedSinceMs);
                           m_pausedMs += span;
                           // The running interval goes on from where the pause held it.
                           if (m_intervalStartMs)
                               *m_intervalStartMs += span;
                           m_pausedSinceMs.reset();
                       });
}

int64_t CardioWorkoutPlayer::pausedMs() const
{
    return m_pausedMs + (m_pausedSinceMs ? std::max<int64_t>(0, m_services.nowMs() - *m_pausedSinceMs) : 0);
}

QFuture<void> CardioWorkoutPlayer::commandThen(QFuture<void> command, std::function<void()> then)
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    // The caller's wait settles even when the session goes meanwhile.
    whenDone(
        continuationAnchor(), command,
        [self = QPointer(this), promise, then] {
            if (self) {
                then();
                emit self->changed();
            }
            promise->finish();
        },
        [promise](const std::exception &) {
            promise->setException(std::current_exception());
            promise->finish();
        });
    return promise->future();
}

QFuture<void> CardioWorkoutPlayer::disconnect()
{
    return m_service ? m_service->disconnect() : QtFuture::makeReadyFuture();
}

// Hooks.

QFuture<void> CardioWorkoutPlayer::onAfterThreadCreated()
{
    WearableState *wearable = bloc().services().wearable;
    if (!wearable)
        return QtFuture::makeReadyFuture();
    // A watch that cannot start never stops the session.
    return failedOnThrow([&] { return wearable->startWorkout(m_workout.name); }).onFailed([](const std::exception &error) {
        logCardioFailure("Error starting the workout on the watch: ", error);
    });
}

QFuture<void> CardioWorkoutPlayer::onBeforeFinish()
{
    QPointer<FtmsDeviceService> machine(m_service);
    if (!machine || !machine->device() || !machine->hasControlPoint())
        return QtFuture::makeReadyFuture();
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    const auto goOn = [promise](const std::exception &error) {
        logCardioFailure("Error stopping FTMS device workout: ", error);
        promise->finish();
    };
    const FtmsSingleShot wait = m_services.singleShot;
    // The finish waits on this, so it settles even when the machine goes away meanwhile.
    whenDone(continuationAnchor(), machine->requestControl(),
             [machine, wait, promise, goOn] {
                 wait(kCardioControlSettleTime, [machine, wait, promise, goOn] {
                     if (!machine) {
                         promise->finish();
                         return;
                     }
                     whenDone(continuationAnchor(), machine->stopFtmsDeviceWorkout(),
                              [wait, promise] { wait(kCardioControlSettleTime, [promise] { promise->finish(); }); }, goOn);
                 });
             },
             goOn);
    return promise->future();
}

QFuture<void> CardioWorkoutPlayer::onAfterFinish()
{
    saveIntervalHistory();
    emit changed();
    return QtFuture::makeReadyFuture();
}

void CardioWorkoutPlayer::saveIntervalHistory()
{
    const std::optional<std::string> uid = services::signedInUserId();
    if (!uid || !m_workout.cardioType || !hasIntervals() || !m_services.saveIntervalHistory)
        return;
    whenDone(this,
             failedOnThrow([&] { return m_services.saveIntervalHistory(*uid, *m_workout.cardioType, *m_workout.intervals); }),
             [] {},
             [](const std::exception &error) {
                 log().severe(std::string("Failed to save cardio interval history: ") + error.what());
             });
}

} // namespace movara
