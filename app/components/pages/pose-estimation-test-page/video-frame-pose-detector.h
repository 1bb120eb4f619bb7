#pragma once

#include "players/camera-service.h"
#include "players/replay-camera.service.h"

#include <QFuture>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace movara {

/// The pose test page's detector: the people in a frame taken from a video at a position.
class IVideoFramePoseDetector {
public:
    virtual ~IVideoFramePoseDetector() = default;
    virtual QFuture<std::vector<DetectedPose>> detect(const PoseInputImage &frame, const std::string &videoPath,
                                                      int64_t positionMs) = 0;
    virtual void close() = 0;
};

/// The desktop has no pose detector: it answers from the pose track recorded beside the video
/// ("<video>.poses.json", the replay camera's recording format) at the frame's position, looping with the
/// video. A video without a track, or with one that cannot be read, gives no pose.
class PoseTrackDetector : public IVideoFramePoseDetector {
public:
    QFuture<std::vector<DetectedPose>> detect(const PoseInputImage &frame, const std::string &videoPath,
                                              int64_t positionMs) override;
    void close() override { m_track.reset(); }

    static std::string trackPath(const std::string &videoPath) { return videoPath + ".poses.json"; }

private:
    /// The track of the video read last.
    std::string m_trackOf;
    std::shared_ptr<const PoseRecording> m_track;
};

} // namespace movara
