#pragma once

#include "components/pages/cardio-workout-page/cardio-session.interface.h"

#include <QPromise>

#include <memory>
#include <vector>

namespace movara::test {

/// An interval of the program, ending as given and holding the target when one is given.
inline CardioInterval cardioInterval(IntervalEndType end, Json endValue,
                                     std::optional<IntervalTargetType> target = std::nullopt,
                                     std::optional<Json> targetValue = std::nullopt)
{
    CardioInterval interval;
    interval.endType = end;
    interval.endValue = std::move(endValue);
    interval.targetType = target;
    interval.targetValue = std::move(targetValue);
    return interval;
}

/// A cardio session whose machine state and readings a test sets, recording what the page asks of it.
class FakeCardioSession final : public ICardioSession {
public:
    bool machine = false;
    bool scanning = false;
    std::optional<std::string> error;
    std::optional<std::string> device;
    std::optional<std::string> type;
    std::optional<FtmsDeviceCapabilities> caps;
    int level = 0;
    std::optional<cardio::MachineTargets> targets;
    Workout running;
    LiveReadings live;
    std::optional<double> remaining;
    std::optional<double> progress;

    std::vector<int64_t> skips;
    std::vector<int> levels;
    int scans = 0;
    int disconnects = 0;
    int pauses = 0;
    int resumes = 0;
    bool paused = false;
    int finishes = 0;
    /// What pause and finish give; a failed pause with pauseError.
    std::optional<std::string> pauseError;
    std::optional<WorkoutThread> finished;

    void notify() { emit changed(); }

    bool hasMachine() const override { return machine; }
    bool isScanning() const override { return scanning; }
    std::optional<std::string> machineError() const override { return error; }
    std::optional<std::string> deviceName() const override { return device; }
    std::optional<std::string> machineType() const override { return type; }
    std::optional<FtmsDeviceCapabilities> capabilities() const override { return caps; }
    int commandedResistanceLevel() const override { return level; }
    std::optional<cardio::MachineTargets> machineTargets() const override { return targets; }
    const Workout &workout() const override { return running; }
    LiveReadings readings() const override { return live; }
    std::optional<double> currentIntervalRemainingValue() const override { return remaining; }
    std::optional<double> currentIntervalProgress() const override { return progress; }
    void skipToInterval(int64_t index) override { skips.push_back(index); }
    QFuture<void> scanForDevices() override
    {
        ++scans;
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> setResistanceLevel(int value) override
    {
        levels.push_back(value);
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> pauseFtmsDeviceWorkout() override
    {
        ++pauses;
        if (pauseError)
            return QtFuture::makeExceptionalFuture<void>(std::make_exception_ptr(std::runtime_error(*pauseError)));
        paused = true;
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> resumeFtmsDeviceWorkout() override
    {
        ++resumes;
        paused = false;
        return QtFuture::makeReadyFuture();
    }
    bool isPaused() const override { return paused; }
    QFuture<void> disconnect() override
    {
        ++disconnects;
        return QtFuture::makeReadyFuture();
    }
    QFuture<std::optional<WorkoutThread>> finishWorkout() override
    {
        ++finishes;
        return QtFuture::makeReadyFuture(finished);
    }
};

} // namespace movara::test
