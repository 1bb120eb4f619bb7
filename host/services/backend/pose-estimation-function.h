#pragma once

#include "backend/backend-error.h"
#include "backend/json.h"

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace movara::host {

class BackendHost;

/// "runPoseEstimation": finds the repetitions of a recorded set in its uploaded video with the pose landmark model
/// the build placed beside the program. Frames taken evenly over the video are analysed on threads of their own,
/// the watched joint's angle counts the repetitions (by the exercise's rep-tracking configuration when it names
/// one), and each repetition's top and bottom frames are stored privately for the owner, once as they are and once
/// with the skeleton drawn over them. The answer ("repCount", "snapshots" with their landmarks, "joint", "side",
/// "angles", "model") is written into the set of the entry as its "poseEstimation" too. The caller is the owner or
/// someone who may see the owner's media. Without a model it answers "unavailable".
class PoseEstimationFunction {
public:
    using Done = std::function<void(backend::Json answer)>;
    using Failed = std::function<void(const backend::BackendError &error)>;
    static constexpr const char *kName = "runPoseEstimation";
    /// The most frames analysed of one video, and the least time between two: enough to see every turn of a
    /// repetition, within a minute or two of analysis.
    static constexpr size_t kMostFrames = 90;
    static constexpr int64_t kClosestFramesMs = 333;
    /// The landmark model's variant: the light one, the quickest of the three on one core.
    static constexpr const char *kModel = "lite";

    explicit PoseEstimationFunction(BackendHost &backend);
    ~PoseEstimationFunction();

    /// Interface thread: exactly one of done and failed runs later, on this thread.
    void call(const backend::Json &data, Done done, Failed failed);

private:
    class Run;
    BackendHost &m_backend;
    std::set<std::shared_ptr<Run>> m_runs;
};

} // namespace movara::host
