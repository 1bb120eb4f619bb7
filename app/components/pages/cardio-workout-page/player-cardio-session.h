#pragma once

#include "components/pages/cardio-workout-page/cardio-session.interface.h"

#include <QPointer>

namespace movara {

class CardioWorkoutPlayer;
class FtmsDeviceService;
class WearableState;

/// The running `CardioWorkoutPlayer` as the cardio pages see it, with the watch's readings beside it.
/// It follows the player's notifications, and its machine client's, as the player relays them.
class PlayerCardioSession final : public ICardioSession {
    Q_OBJECT
public:
    PlayerCardioSession(CardioWorkoutPlayer &player, WearableState *wearable, QObject *parent = nullptr);

    bool hasMachine() const override;
    bool isScanning() const override;
    std::optional<std::string> machineError() const override;
    std::optional<std::string> deviceName() const override;
    std::optional<std::string> machineType() const override;
    std::optional<FtmsDeviceCapabilities> capabilities() const override;
    int commandedResistanceLevel() const override;
    std::optional<cardio::MachineTargets> machineTargets() const override;

    const Workout &workout() const override;
    LiveReadings readings() const override;
    std::optional<double> currentIntervalRemainingValue() const override;
    std::optional<double> currentIntervalProgress() const override;
    void skipToInterval(int64_t index) override;

    QFuture<void> scanForDevices() override;
    QFuture<void> setResistanceLevel(int level) override;
    QFuture<void> pauseFtmsDeviceWorkout() override;
    QFuture<void> resumeFtmsDeviceWorkout() override;
    bool isPaused() const override;
    QFuture<void> disconnect() override;
    QFuture<std::optional<WorkoutThread>> finishWorkout() override;

private:
    FtmsDeviceService *service() const;

    QPointer<CardioWorkoutPlayer> m_player;
    QPointer<WearableState> m_wearable;
    Workout m_gone;
};

} // namespace movara
