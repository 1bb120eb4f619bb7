#pragma once

#include "components/pages/pose-estimation-test-page/pose-estimation-test-page.view-model.h"
#include "players/replay-camera.service.h"

// moc reads the headers it can find and loses count of their nested namespaces; it needs none of them.
#ifndef Q_MOC_RUN
#include "support/fake-page-video.h"
#endif

#include <QColor>
#include <QFile>
#include <QImage>
#include <QObject>
#include <QTemporaryDir>

#include <memory>

namespace movara::test_support {

/// The pose test page's model over a replay camera that lists only a back camera, a picked video (a fake
/// player with the squat recording as its pose track beside it), frames written as dark pictures, and a
/// frame timer that the test fires.
class PoseTestPageFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(movara::PoseEstimationTestPageViewModel *model READ model CONSTANT)
    Q_PROPERTY(QString screenshotDir READ screenshotDir CONSTANT)
public:
    explicit PoseTestPageFixture(QObject *parent = nullptr) : QObject(parent)
    {
        auto replay = std::make_shared<ReplayPosition>();
        replay->recording = std::make_shared<const PoseRecording>(PoseRecording::fromJson(
            Json{{"cameras", Json::array({Json{{"name", "back"}, {"lensDirection", "back"}}})}, {"width", 640},
                 {"height", 480}, {"fps", 30}, {"frames", Json::array({Json::array()})}}));
        m_cameras = std::make_unique<ReplayCameraService>(replay, false);
        m_video = m_folder.filePath("squats.mp4").toStdString();
        QFile::copy(QStringLiteral(MOVARA_SOURCE_DIR "/tools/ml-rep-models/recordings/squats-10.json"),
                    QString::fromStdString(PoseTrackDetector::trackPath(m_video)));
        PoseEstimationTestPageViewModel::Services s;
        s.cameras = m_cameras.get();
        s.pickVideo = [this] { return QtFuture::makeReadyFuture(std::optional<std::string>(m_video)); };
        s.makeVideo = [this](const QUrl &) {
            auto video = std::make_unique<FakeVideo>();
            m_player = video.get();
            return video;
        };
        s.makeTimer = [this] {
            auto timer = std::make_unique<ManualTimer>();
            m_timer = timer.get();
            return timer;
        };
        s.frames = &m_frames;
        s.makeDetector = [] { return std::make_unique<PoseTrackDetector>(); };
        m_model = std::make_unique<PoseEstimationTestPageViewModel>(std::move(s));
    }

    PoseEstimationTestPageViewModel *model() { return m_model.get(); }
    QString screenshotDir() const { return qEnvironmentVariable("MOVARA_SCREENSHOT_DIR"); }

    /// One tick of the frame timer with the video at the position.
    Q_INVOKABLE void tickAt(int positionMs)
    {
        if (!m_timer || !m_player)
            return;
        m_player->position = int64_t(positionMs) * 1000;
        m_timer->fire();
    }

private:
    /// Frames of the recording's size, dark as the replay camera's.
    class DarkFrames : public IFrameExtractor {
    public:
        QFuture<std::optional<std::string>> extractImageFromVideo(int64_t positionMs, const VideoFile &, std::optional<int>) override
        {
            const QString file = m_folder.filePath(QStringLiteral("frame-%1.png").arg(positionMs));
            QImage frame(640, 480, QImage::Format_RGB32);
            frame.fill(QColor(0x12, 0x12, 0x12));
            frame.save(file);
            return QtFuture::makeReadyFuture(std::optional<std::string>(file.toStdString()));
        }

    private:
        QTemporaryDir m_folder;
    };

    QTemporaryDir m_folder;
    std::string m_video;
    std::unique_ptr<ReplayCameraService> m_cameras;
    DarkFrames m_frames;
    ManualTimer *m_timer = nullptr;
    FakeVideo *m_player = nullptr;
    std::unique_ptr<PoseEstimationTestPageViewModel> m_model;
};

} // namespace movara::test_support
