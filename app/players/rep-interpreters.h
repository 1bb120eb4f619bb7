#pragma once

#include "models/json.h"
#include "players/camera-service.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// One repetition the camera counters detected, with its top and bottom angles and times.
struct RepData {
    int64_t repNumber = 0;
    /// None where the counter measures no angle (the learned counter).
    std::optional<double> topAngle;
    /// Epoch milliseconds.
    int64_t topTimestamp = 0;
    std::optional<double> bottomAngle;
    int64_t bottomTimestamp = 0;
    Json toJson() const
    {
        return Json{{"repNumber", repNumber},
                    {"topAngle", topAngle ? Json(*topAngle) : Json()},
                    {"topTimestamp", topTimestamp},
                    {"bottomAngle", bottomAngle ? Json(*bottomAngle) : Json()},
                    {"bottomTimestamp", bottomTimestamp}};
    }
};

/// A photo of a repetition's frame.
struct RepSnapshot {
    std::string filePath;
    double angle = 0;
    bool isMinimum = false;
    int64_t repNumber = 0;
    /// Epoch milliseconds.
    int64_t timestamp = 0;
};

/// Where the learned counter wants a photo: a repetition number and a time in epoch milliseconds.
struct RepSnapshotMarker {
    int64_t repNumber = 0;
    int64_t timestamp = 0;
};

/// The learned repetition counter of the camera, as the camera player feeds and reads it.
class IMlRepInterpreter {
public:
    virtual ~IMlRepInterpreter() = default;
    /// Whether the running exercise has a learned model and pose estimation is switched on.
    virtual bool isActiveForCurrentPreset() const = 0;
    /// True when the frame committed a repetition.
    virtual bool processPose(const DetectedPose &pose) = 0;
    /// A frame gave no pose; true when that ended the set for inactivity.
    virtual bool checkInactivity() = 0;
    virtual int64_t repCount() const = 0;
    virtual const std::vector<RepData> &reps() const = 0;
    virtual std::optional<RepSnapshotMarker> pendingSnapshot() const = 0;
    virtual void clearPendingSnapshot() = 0;
};

/// The rule-based interpreter, read for its detected repetitions and what it is set up for.
class IPoseEstimationInterpreter {
public:
    virtual ~IPoseEstimationInterpreter() = default;
    /// The name of the active exercise's detection configuration, none without one.
    virtual std::optional<std::string> exerciseDetectionConfig() const = 0;
    /// The name of the exercise of the running set, none without one.
    virtual std::optional<std::string> exerciseName() const = 0;
    virtual const std::vector<RepData> &reps() const = 0;
};

} // namespace movara
