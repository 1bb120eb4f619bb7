#include "components/pages/cardio-workout-page/player-cardio-session.h"

#include "blocs/cardio-workout.player.h"
#include "blocs/ftms-device.service.h"
#include "blocs/wearable.state.h"
#include "players/workout.player.h"

#include <algorithm>

namespace movara {

namespace {

QFuture<void> nothingToDo()
{
    return QtFuture::makeReadyFuture();
}

} // namespace

PlayerCardioSession::PlayerCardioSession(CardioWorkoutPlayer &player, WearableState *wearable, QObject *parent)
    : ICardioSession(parent), m_player(&player), m_wearable(wearable)
{
    connect(&player, &WorkoutSession::changed, this, &ICardioSession::changed);
    if (wearable)
        connect(wearable, &WearableState::healthDataChanged, this, &ICardioSession::changed);
}

FtmsDeviceService *PlayerCardioSession::service() const
{
    return m_player ? m_player->service() : nullptr;
}

bool PlayerCardioSession::hasMachine() const
{
    return service() != nullptr;
}

bool PlayerCardioSession::isScanning() const
{
    return service() && service()->isScanning();
}

std::optional<std::string> PlayerCardioSession::machineError() const
{
    return service() ? service()->errorMessage() : std::nullopt;
}

std::optional<std::string> PlayerCardioSession::deviceName() const
{
    if (!service() || !service()->device())
        return std::nullopt;
    return service()->device()->platformName;
}

std::optional<std::string> PlayerCardioSession::machineType() const
{
    return service() ? service()->deviceType() : std::nullopt;
}

std::optional<FtmsDeviceCapabilities> PlayerCardioSession::capabilities() const
{
    return service() ? service()->capabilities() : std::nullopt;
}

int PlayerCardioSession::commandedResistanceLevel() const
{
    return service() ? service()->targetResistanceLevel() : 0;
}

std::optional<cardio::MachineTargets> PlayerCardioSession::machineTargets() const
{
    const FtmsDeviceService *machine = service();
    if (!machine)
        return std::nullopt;
    return cardio::MachineTargets{.resistanceLevel = machine->targetResistanceLevel(),
                                  .power = machine->targetPower(),
                                  .speed = machine->targetSpeed(),
                                  .incline = machine->targetIncline()};
}

const Workout &PlayerCardioSession::workout() const
{
    return m_player ? m_player->workout() : m_gone;
}

LiveReadings PlayerCardioSession::readings() const
{
    LiveReadings readings;
    const Workout &running = workout();
    if (running.dataPoints && !running.dataPoints->empty())
        readings.latest = running.dataPoints->back();
    readings.distanceKm = running.distance;
    // The time spent paused is not trained.
    if (const auto duration = running.durationInMs())
        readings.durationMs = std::max<int64_t>(0, *duration - (m_player ? m_player->pausedMs() : 0));
    if (m_wearable) {
        readings.heartRate = m_wearable->heartRate();
        readings.calories = m_wearable->calories();
    }
    return readings;
}

std::optional<double> PlayerCardioSession::currentIntervalRemainingValue() const
{
    return m_player ? m_player->currentIntervalRemainingValue() : std::nullopt;
}

std::optional<double> PlayerCardioSession::currentIntervalProgress() const
{
    return m_player ? m_player->currentIntervalProgress() : std::nullopt;
}

void PlayerCardioSession::skipToInterval(int64_t index)
{
    if (m_player)
        m_player->skipToInterval(index);
}

QFuture<void> PlayerCardioSession::scanForDevices()
{
    return m_player ? m_player->scanForDevices() : nothingToDo();
}

QFuture<void> PlayerCardioSession::setResistanceLevel(int level)
{
    return m_player ? m_player->setResistanceLevel(level) : nothingToDo();
}

QFuture<void> PlayerCardioSession::pauseFtmsDeviceWorkout()
{
    return m_player ? m_player->pauseFtmsDeviceWorkout() : nothingToDo();
}

QFuture<void> PlayerCardioSession::resumeFtmsDeviceWorkout()
{
    return m_player ? m_player->resumeFtmsDeviceWorkout() : nothingToDo();
}

bool PlayerCardioSession::isPaused() const
{
    return m_player && m_player->isPaused();
}

QFuture<void> PlayerCardioSession::disconnect()
{
    return m_player ? m_player->disconnect() : nothingToDo();
}

QFuture<std::optional<WorkoutThread>> PlayerCardioSession::finishWorkout()
{
    return m_player ? m_player->finishWorkout() : QtFuture::makeReadyFuture(std::optional<WorkoutThread>());
}

} // namespace movara
