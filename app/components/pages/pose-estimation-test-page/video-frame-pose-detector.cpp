#include "components/pages/pose-estimation-test-page/video-frame-pose-detector.h"

#include "utils/logging.h"

#include <QFileInfo>

namespace movara {

QFuture<std::vector<DetectedPose>> PoseTrackDetector::detect(const PoseInputImage &, const std::string &videoPath,
                                                             int64_t positionMs)
{
    if (videoPath != m_trackOf) {
        m_trackOf = videoPath;
        m_track.reset();
        const QString track = QString::fromStdString(trackPath(videoPath));
        if (QFileInfo::exists(track)) {
            try {
                m_track = std::make_shared<const PoseRecording>(PoseRecording::load(track));
            } catch (const std::exception &e) {
                log().warning(std::string("The video's pose track cannot be read: ") + e.what());
            }
        }
    }
    if (!m_track || m_track->frames.empty() || m_track->fps <= 0)
        return QtFuture::makeReadyFuture(std::vector<DetectedPose>{});
    const auto frame = static_cast<size_t>(double(std::max<int64_t>(positionMs, 0)) * m_track->fps / 1000.0);
    return QtFuture::makeReadyFuture(m_track->frames[frame % m_track->frames.size()]);
}

} // namespace movara
