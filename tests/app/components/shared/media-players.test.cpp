#include "components/pages/follow-along-video-player-page/qt-video.controller.h"
#include "components/shared/media/video-edit-player.h"
#include "players/media-module.h"
#include "players/qt-audio-player.h"
#include "root/qml-registration.h"
#include "support/future-results.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <functional>
#include <memory>

namespace movara {
namespace {

using test_support::failureOf;
using test_support::waitUntil;

/// A clip's loading may take a while on a loaded machine.
constexpr int kLoadWaitMs = 15000;

QString squatClip()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath("catalogue-media/catalogue-clip-barbell-back-squat.mp4");
}

// Where the media module cannot be loaded, each player fails what it is asked to play with the reason, and
// nobody waits for a sound or a video that never comes.
TEST(MediaPlayers, WithoutTheMediaModuleEachPlayerFailsItsSourceWithTheReason)
{
    const QString reason = QStringLiteral("the movara_media module could not be loaded: no such file");
    const std::vector<std::pair<const char *, std::function<QFuture<void>(std::unique_ptr<IMediaPlayback>)>>> players{
        {"sound", [](std::unique_ptr<IMediaPlayback> playback) {
             auto player = std::make_shared<QtAudioPlayer>(std::move(playback));
             return player->play("sounds/tick.mp3", true, 0.5);
         }},
        {"follow-along video", [](std::unique_ptr<IMediaPlayback> playback) {
             auto controller = std::make_shared<followalong::QtVideoController>(QUrl("file:///clip.mp4"), std::move(playback));
             QFuture<void> loading = controller->initialize();
             EXPECT_FALSE(controller->isInitialized());
             EXPECT_EQ(controller->mediaPlayer(), nullptr);
             return loading;
         }},
        {"trimmed video", [](std::unique_ptr<IMediaPlayback> playback) {
             auto player = std::make_shared<QtVideoEditPlayer>(std::move(playback));
             EXPECT_EQ(player->mediaPlayer(), nullptr);
             return player->open(QStringLiteral("/clip.mp4"));
         }},
    };
    for (const auto &[name, play] : players) {
        SCOPED_TRACE(name);
        QFuture<void> played = play(unplayableMediaPlayback(reason));
        ASSERT_TRUE(played.isFinished()) << "a failure comes at once";
        EXPECT_EQ(QString::fromStdString(failureOf<std::runtime_error>(played).what()), reason);
    }
}

TEST(MediaPlayers, ThePlayerWithoutTheModuleKeepsTheVolumeForItsControls)
{
    followalong::QtVideoController controller(QUrl("file:///clip.mp4"), unplayableMediaPlayback(QStringLiteral("none")));
    int changes = 0;
    QObject::connect(&controller, &followalong::IVideoController::changed, [&] { ++changes; });
    controller.setVolume(1.4);
    EXPECT_DOUBLE_EQ(controller.volume(), 1.0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(controller.bufferedEndUs(), 0);
}

// The module beside the program plays on Qt Multimedia: a catalogue clip loads with its length and picture
// size, a video sink sends its frames, and only a toolkit player has a buffered end.
TEST(MediaPlayers, TheMediaModuleBesideTheProgramPlaysACatalogueClip)
{
    ASSERT_TRUE(QFile::exists(squatClip())) << squatClip().toStdString();
    prepareQmlModules(); // the App's media backend
    std::unique_ptr<IMediaPlayback> playback = makeMediaPlayback(false);
    ASSERT_TRUE(playback->player());
    EXPECT_TRUE(playback->player()->inherits("QMediaPlayer"));
    bool loaded = false;
    QString failure;
    IMediaPlayback::Events events;
    events.statusChanged = [&](IMediaPlayback::Status status) {
        loaded = loaded || status == IMediaPlayback::Status::loaded || status == IMediaPlayback::Status::buffered;
    };
    events.failed = [&](const QString &message) { failure = message; };
    playback->listen(std::move(events));
    playback->setSource(QUrl::fromLocalFile(squatClip()));
    ASSERT_TRUE(waitUntil([&] { return loaded || !failure.isEmpty(); }, kLoadWaitMs));
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_GT(playback->durationMs(), 0);
    EXPECT_TRUE(waitUntil([&] { return !playback->resolution().isEmpty(); }, kLoadWaitMs));
    EXPECT_EQ(playback->resolution(), QSize(640, 360));

    QObject owner;
    QImage frame;
    QObject *sink = makeVideoSink(&owner, [&](const QImage &arrived) { frame = arrived; });
    ASSERT_TRUE(sink);
    EXPECT_TRUE(sink->inherits("QVideoSink"));
    playback->setVideoOutput(sink);
    EXPECT_EQ(playback->videoOutput(), sink);
    playback->play();
    EXPECT_TRUE(waitUntil([&] { return !frame.isNull(); }, kLoadWaitMs)) << "no frame of the clip arrived";
    EXPECT_EQ(frame.size(), QSize(640, 360));

    EXPECT_EQ(bufferedEndMs(&owner), -1);
    EXPECT_EQ(bufferedEndMs(nullptr), -1);
}

} // namespace
} // namespace movara
