#pragma once

#include "models/tavik-device-properties.model.h"

#include <QFuture>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace movara {

class BaseExercisePlayer;
class ExerciseSet;
class IPreferences;

/// Turns the distance sensor's samples into training facts for the running strength workout: the weight
/// the pin selects, the start and end of a set, its repetitions with their timing and the set's distance
/// trace; drives the current exercise player accordingly. Holds the sensor's calibration. Lives as long as
/// the process and notifies `changed` after every sample it takes.
class TavikState : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kDevicePropertiesKey = "tavik_device_properties";

    struct Services {
        /// The base (or EMOM) player that runs the current set of the running workout; none without one.
        std::function<BaseExercisePlayer *()> currentExercisePlayer = [] { return nullptr; };
        std::function<bool()> isConnected = [] { return false; };
        /// Samples per second the sensor is assumed to send; 0 while it does not measure.
        std::function<int()> frequency = [] { return 0; };
        std::function<int64_t()> nowMs;
        IPreferences *preferences = nullptr;
        /// A light haptic impulse on each repetition; nothing on a desktop.
        std::function<void()> hapticImpulse = [] {};
        std::function<void(int64_t)> countOutRepsLoud = [](int64_t) {};
    };

    /// Starts loading the stored calibration; samples before it is loaded use the defaults.
    explicit TavikState(Services services, QObject *parent = nullptr);

    /// Settles once the stored calibration was read (or failed to be).
    QFuture<void> loaded() const { return m_loaded; }

    /// One raw sample in millimetres.
    void updateDistance(double rawDistance);
    /// The signal characteristic notified: only its arrival matters to the views.
    void signalReceived() { emit changed(); }
    /// Forgets the samples, keeping a running set running; the current set gets empty lists.
    void clear();
    /// Uses the calibration at once and stores it; fails, keeping the old one, when it is unusable, and
    /// fails when it could not be stored (the new one stays in use, the stored value is the old one).
    QFuture<void> updateDeviceProperties(const TavikDeviceProperties &properties);

    const TavikDeviceProperties &deviceProperties() const { return m_deviceProperties; }
    /// The distance above the selected slot's rest position; the distance itself while no slot is known.
    int normalizedDistance() const;
    bool isExercising() const { return m_isExercising; }
    bool movingUp() const { return m_movingUp; }
    int repCount() const { return m_repCount; }
    /// The sensor counted the set that the current exercise is at: the set it started, or lifted into. A later
    /// set, or another exercise's, is not the sensor's, so ending it takes no count of 0 from the sensor.
    bool repsFromSensor() const;
    std::optional<int> selectedWeightSlot() const { return m_selectedWeightSlot; }
    std::optional<int> detectedWeight() const { return m_detectedWeight; }
    int currentDistance() const { return m_currentDistance; }
    double gradient() const { return m_gradient; }
    int inactiveFrames() const { return m_inactiveFrames; }
    const std::deque<int> &distanceHistory() const { return m_distanceHistory; }
    /// The smoothed distance the repetition detector works on.
    int smoothedDistance() const;

signals:
    void changed();

private:
    void loadDeviceProperties();
    /// `restedAtBottom`: the weight has just rested at the bottom for a second, so a lowering has ended even
    /// when the resting sensor jitters by a millimetre and the gradient never reads as stable.
    void detectReps(bool restedAtBottom = false);
    void detectWeightSlot();
    void setExerciseWeight();
    void startSet(int64_t now);
    void countRep(int64_t now);
    void endSet();
    void stopExercising();
    /// Writes what was counted so far into the running set, as a dropped link leaves it.
    void keepCountInSet();
    bool gradientIsStable() const;
    /// Samples per second, 10 while the sensor reports none.
    int assumedFrequency() const;
    ExerciseSet *currentSet() const;
    void logProperties(const std::string &headline) const;

    Services m_services;
    QFuture<void> m_loaded;
    TavikDeviceProperties m_deviceProperties;
    std::optional<int> m_selectedWeightSlot;
    std::optional<int> m_detectedWeight;
    int m_currentDistance = 0;
    int m_previousDistance = 0;
    double m_gradient = 0;
    std::deque<double> m_gradients;
    std::deque<int> m_distanceHistory;
    std::deque<int> m_preRollDistances;
    int m_repCount = 0;
    std::optional<int> m_peakDistance;
    std::optional<int> m_valleyDistance;
    bool m_liftStarted = false;
    bool m_movingUp = false;
    int m_frameCounter = 0;
    bool m_repsFromSensor = false;
    /// The set the sensor counts: its player and index.
    QPointer<BaseExercisePlayer> m_countedPlayer;
    int64_t m_countedSet = -1;
    std::optional<int64_t> m_repStartTime;
    std::optional<int64_t> m_peakTime;
    bool m_isExercising = false;
    int m_inactiveFrames = 0;
    int m_startCounter = 0;
    std::optional<int64_t> m_firstValidFrameTime;
};

} // namespace movara
