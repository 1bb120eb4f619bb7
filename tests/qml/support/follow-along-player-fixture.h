#pragma once

#include "components/pages/follow-along-video-player-page/follow-along-video-player-page.view-model.h"
#include "components/pages/follow-along-video-player-page/qt-video.controller.h"

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>

namespace movara::test_support {

/// A running follow-along workout over a real 20-second clip that FFmpeg makes when the fixture is made,
/// with three chapters and a countdown; the player pages it opens play that clip on Qt Multimedia. It
/// counts the saves, finishes and pops the pages ask for.
class FollowAlongPlayerFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasClip READ hasClip CONSTANT)
    Q_PROPERTY(int pops READ pops NOTIFY changed)
    Q_PROPERTY(int saves READ saves NOTIFY changed)
    Q_PROPERTY(int storedSecond READ storedSecond NOTIFY changed)
    Q_PROPERTY(QString screenshotDir READ screenshotDir CONSTANT)
public:
    explicit FollowAlongPlayerFixture(QObject *parent = nullptr) : QObject(parent)
    {
        m_clipPath = m_dir.filePath("ride.mp4");
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "testsrc=duration=20:size=320x180:rate=25", "-f",
                                "lavfi", "-i", "sine=frequency=440:duration=20", "-pix_fmt", "yuv420p", "-c:v", "mpeg4",
                                "-c:a", "aac", "-shortest", "-y", m_clipPath});
        m_hasClip = ffmpeg.waitForFinished(60000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
        m_workout.workoutVideo.emplace();
        m_workout.workoutVideo->videoUrl = "http://127.0.0.1:8123/stream/1001/ride/play_720p.mp4";
        m_workout.chapters = std::vector<WorkoutChapter>{chapter("Spin up", 0), chapter("Hold a steady cadence", 10),
                                                         chapter("Ease off", 16)};
        WorkoutOverlay countdown;
        countdown.type = WorkoutOverlayType::countdown;
        countdown.startTimeInSec = 0;
        countdown.durationInSec = 15;
        m_workout.overlays = std::vector<WorkoutOverlay>{countdown};
    }

    bool hasClip() const { return m_hasClip; }
    int pops() const { return m_pops; }
    int saves() const { return m_saves; }
    int storedSecond() const { return int(m_workout.playbackTime.value_or(-1)); }
    QString screenshotDir() const { return qEnvironmentVariable("MOVARA_SCREENSHOT_DIR"); }

    /// A new player page over the running workout with the video address given ("" for none).
    Q_INVOKABLE QObject *openPageAt(const QString &address)
    {
        m_workout.workoutVideo->videoUrl = address.toStdString();
        return openPage();
    }
    /// A new player page over the running workout.
    Q_INVOKABLE QObject *openPage() { return open(true); }
    /// A new player page while no follow-along workout runs.
    Q_INVOKABLE QObject *openPageWithoutWorkout() { return open(false); }
    /// What the route's closing does to its page.
    Q_INVOKABLE void closePage(QObject *page) { delete page; }

signals:
    void changed();

private:
    QObject *open(bool running)
    {
        FollowAlongVideoPlayerPageViewModel::Services s;
        s.workout = [this, running]() -> Workout * { return running ? &m_workout : nullptr; };
        s.updatePlaybackTime = [this](int64_t seconds) {
            m_workout.playbackTime = seconds;
            emit changed();
        };
        s.hasWorkoutThread = [] { return true; };
        s.persistUnfinishedWorkout = [this] {
            ++m_saves;
            emit changed();
        };
        s.showFinishWorkoutDialog = [](auto) { return QtFuture::makeReadyFuture(); };
        s.pop = [this] {
            ++m_pops;
            emit changed();
        };
        s.storedVolume = [] { return 0.0; };
        s.storeVolume = [](double) {};
        s.ownMediaOrigin = [] { return QtFuture::makeReadyFuture(std::string("http://127.0.0.1:8123")); };
        // The page checks the address; the clip stands on this machine's disk in its place.
        s.makeController = [path = m_clipPath](const QUrl &) {
            return std::make_unique<followalong::QtVideoController>(QUrl::fromLocalFile(path));
        };
        s.makeTimer = followalong::QtPageTimer::factory();
        return new FollowAlongVideoPlayerPageViewModel(std::move(s), this);
    }

    static WorkoutChapter chapter(const char *name, int64_t start)
    {
        WorkoutChapter made;
        made.name = name;
        made.startTimeInSec = start;
        return made;
    }

    QTemporaryDir m_dir;
    QString m_clipPath;
    bool m_hasClip = false;
    Workout m_workout;
    int m_pops = 0;
    int m_saves = 0;
};

} // namespace movara::test_support
