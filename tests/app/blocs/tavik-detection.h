#pragma once

// The distance sensor's detector over a running workout on virtual time: one sample every 100 ms at the
// standard rate of ten a second, fed as raw sensor readings or as distances above the lowest pin position.

#include "blocs/tavik.state.h"

#include "../players/player-fixture.h"

#include <memory>
#include <vector>

namespace movara::test_support {

/// A machine exercise the sensor can measure, with n sets and a rest after each.
inline BaseExerciseWorkout pulldown(int sets = 3, int64_t rest = 60)
{
    BaseExerciseWorkout exercise = withRest("Lat Pulldown", sets, rest);
    exercise.equipment = std::vector<std::string>{"Lat Pulldown"};
    return exercise;
}

/// Distances (above the lowest pin) from `from` to `to` in steps of `step`, without `from` itself.
inline std::vector<int> ramp(int from, int to, int step)
{
    std::vector<int> out;
    for (int d = from; step > 0 ? d + step <= to : d + step >= to; d += step)
        out.push_back(d + step);
    if (out.empty() || out.back() != to)
        out.push_back(to);
    return out;
}

inline std::vector<int> hold(int distance, int samples) { return std::vector<int>(size_t(samples), distance); }

template <typename... Parts> std::vector<int> trace(Parts... parts)
{
    std::vector<int> out;
    (out.insert(out.end(), parts.begin(), parts.end()), ...);
    return out;
}

/// One clean repetition from the rest position `from` up by `amplitude` and back, in steps of 20 mm (200 mm/s),
/// with six still samples at the top and at the bottom.
inline std::vector<int> repetition(int amplitude, int from = 0)
{
    return trace(ramp(from, from + amplitude, 20), hold(from + amplitude, 6), ramp(from + amplitude, from, -20),
                 hold(from, 6));
}

class TavikDetectionTest : public PlayerTest {
protected:
    TavikDetectionTest() { QObject::connect(&tavik, &TavikState::changed, [this] { ++notified; }); }

    /// Makes the player of the workout and puts it in its get-ready countdown, paused, as the workout page
    /// leaves it until the athlete (or the sensor) starts the set.
    void run(Workout workout) { makePlayer(std::move(workout)); }

    void feedRaw(const std::vector<int> &raw)
    {
        for (int r : raw) {
            tick();
            tavik.updateDistance(double(r));
        }
    }
    /// Distances above the lowest pin position of the default calibration (100 mm).
    void feed(const std::vector<int> &distances)
    {
        for (int d : distances) {
            tick();
            tavik.updateDistance(double(d + 100));
        }
    }

    /// One sample interval on, for the detector and for the players' timers alike.
    void tick()
    {
        nowMs += 100;
        clock->advance(100);
    }

    BaseExercisePlayer *current() const { return player ? player->currentBasePlayer() : nullptr; }

    bool connected = true;
    int frequency = 10;
    int64_t nowMs = 0;
    int notified = 0;
    std::vector<int> counted;
    TavikState tavik{TavikState::Services{
        .currentExercisePlayer = [this] { return current(); },
        .isConnected = [this] { return connected; },
        .frequency = [this] { return frequency; },
        .nowMs = [this] { return nowMs; },
        .preferences = nullptr,
        .countOutRepsLoud = [this](int64_t count) { counted.push_back(int(count)); },
    }};
};

} // namespace movara::test_support
