#include "embedding/api-binary-messenger.h"
#include "embedding/messenger-hub.h"
#include "host/services/media-processing/frame-extractor.h"
#include "host/services/media-processing/media-processing.service.h"
#include "host/services/media-processing/video-render.h"
#include "sdk/media-processing.client.h"
#include "support/future-results.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace movara;
using movara::test_support::settled;

namespace {

/// A two-second test pattern made by FFmpeg's generated sources: its counter changes every frame.
QString makeTestVideo(const QTemporaryDir &dir)
{
    const QString file = dir.filePath("pattern.mp4");
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "testsrc=duration=2:size=160x120:rate=25", "-pix_fmt",
                            "yuv420p", "-c:v", "mpeg4", "-y", file});
    if (!ffmpeg.waitForFinished(30000) || ffmpeg.exitCode() != 0)
        return {};
    return file;
}

class MediaProcessingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("ffmpeg").isEmpty())
            GTEST_SKIP() << "ffmpeg is needed to make the test video (scripts/install-deps installs it)";
        video = makeTestVideo(dir);
        ASSERT_FALSE(video.isEmpty());
    }

    QTemporaryDir dir;
    QString video;
    embedding::MessengerHub hub;
    embedding::ApiBinaryMessenger appMessenger{hub.appApi()};
    std::shared_ptr<host::MediaProcessingService> service =
        host::MediaProcessingService::create(hub.hostMessenger(), dir.filePath("frames"));
    MediaProcessingClient client{appMessenger, dir.filePath("cache")};
};

TEST(FramePosition, IsWrittenInSecondsWithAtLeastOneDecimal)
{
    EXPECT_EQ(host::positionInSeconds(0), "0.0");
    EXPECT_EQ(host::positionInSeconds(1500), "1.5");
    EXPECT_EQ(host::positionInSeconds(12345), "12.345");
    EXPECT_EQ(host::positionInSeconds(1005), "1.005");
}

TEST_F(MediaProcessingTest, GivesTheRequestedFrameAsAPngFileOfItsOwn)
{
    const auto first = settled(client.extractImageFromVideo(0, {video.toStdString(), {}, {}}, std::nullopt));
    const auto later = settled(client.extractImageFromVideo(1500, {video.toStdString(), {}, {}}, std::nullopt));
    ASSERT_TRUE(first && later);
    EXPECT_NE(*first, *later);
    EXPECT_TRUE(QString::fromStdString(*first).startsWith(dir.filePath("frames")));
    QImage a(QString::fromStdString(*first)), b(QString::fromStdString(*later));
    EXPECT_EQ(a.size(), QSize(160, 120));
    EXPECT_EQ(b.size(), QSize(160, 120));
    EXPECT_NE(a, b) << "the pattern's counter differs between 0 s and 1.5 s";
    // The frame at 1.5 s is the one FFmpeg decodes there, not the key frame before it.
    const auto again = settled(client.extractImageFromVideo(1500, {video.toStdString(), {}, {}}, std::nullopt));
    EXPECT_EQ(QImage(QString::fromStdString(*again)), b);
}

TEST_F(MediaProcessingTest, WritesAJpegOfTheAskedQualityAndRefusesAQualityOutOfRange)
{
    const auto at75 = settled(client.extractImageFromVideo(1500, {video.toStdString(), {}, {}}, 75));
    const auto at100 = settled(client.extractImageFromVideo(1500, {video.toStdString(), {}, {}}, 100));
    ASSERT_TRUE(at75 && at100);
    for (const std::string &frame : {*at75, *at100}) {
        QFile file(QString::fromStdString(frame));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.read(3) == QByteArray("\xFF\xD8\xFF")) << frame << " starts as a JPEG";
        EXPECT_EQ(QImage(QString::fromStdString(frame)).size(), QSize(160, 120));
    }
    EXPECT_LT(QFileInfo(QString::fromStdString(*at75)).size(), QFileInfo(QString::fromStdString(*at100)).size());
    EXPECT_ANY_THROW(settled(client.extractImageFromVideo(0, {video.toStdString(), {}, {}}, 0)));
    EXPECT_ANY_THROW(settled(client.extractImageFromVideo(0, {video.toStdString(), {}, {}}, 101)));
}

TEST_F(MediaProcessingTest, CopiesAVideoThatHasOnlyBytesUnderAUniqueNameAndRemovesIt)
{
    QFile file(video);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    const VideoFile inMemory{{}, std::vector<uint8_t>(data.begin(), data.end()), "video/mp4"};
    const auto frame = settled(client.extractImageFromVideo(0, inMemory, std::nullopt));
    ASSERT_TRUE(frame);
    EXPECT_EQ(QImage(QString::fromStdString(*frame)).size(), QSize(160, 120));
    EXPECT_TRUE(QDir(dir.filePath("cache")).entryList(QDir::Files).isEmpty());
}

TEST_F(MediaProcessingTest, GivesNoFrameForAPositionPastTheEndOrAFileThatIsNoVideo)
{
    EXPECT_EQ(settled(client.extractImageFromVideo(60000, {video.toStdString(), {}, {}}, std::nullopt)), std::nullopt);
    QFile text(dir.filePath("notes.mp4"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a video");
    text.close();
    EXPECT_EQ(settled(client.extractImageFromVideo(0, {text.fileName().toStdString(), {}, {}}, std::nullopt)), std::nullopt);
    EXPECT_ANY_THROW(settled(client.extractImageFromVideo(0, {dir.filePath("missing.mp4").toStdString(), {}, {}}, std::nullopt)));
}

TEST_F(MediaProcessingTest, TakesFramesOfVideosOfEverySize)
{
    // Small and unaligned widths, as crops give them: the converted rows are written into the picture's own
    // memory only.
    for (const QSize size : {QSize(120, 120), QSize(122, 90), QSize(66, 98), QSize(1000, 562)}) {
        const QString file = dir.filePath(QStringLiteral("sized-%1x%2.mp4").arg(size.width()).arg(size.height()));
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg", {"-v", "error", "-f", "lavfi", "-i",
                                QStringLiteral("testsrc=duration=1:size=%1x%2:rate=25").arg(size.width()).arg(size.height()),
                                "-pix_fmt", "yuv420p", "-c:v", "mpeg4", "-y", file});
        ASSERT_TRUE(ffmpeg.waitForFinished(30000) && ffmpeg.exitCode() == 0);
        for (int round = 0; round < 3; ++round) {
            const auto frame = settled(client.extractImageFromVideo(400, {file.toStdString(), {}, {}}, std::nullopt));
            ASSERT_TRUE(frame) << size.width() << "x" << size.height();
            EXPECT_EQ(QImage(QString::fromStdString(*frame)).size(), size);
        }
    }
}

TEST(TemporaryVideoExtension, ComesFromTheMimeTypeOrPathAndCannotNameAFolder)
{
    EXPECT_EQ(temporaryVideoExtension(std::string("video/quicktime"), std::nullopt), "quicktime");
    EXPECT_EQ(temporaryVideoExtension(std::nullopt, std::string("/a/b/clip.MOV")), "mov");
    EXPECT_EQ(temporaryVideoExtension(std::nullopt, std::string("/a/b/clip")), "mp4");
    EXPECT_EQ(temporaryVideoExtension(std::nullopt, std::string("/a.b/clip")), "mp4");
    EXPECT_EQ(temporaryVideoExtension(std::string("video/../../x"), std::nullopt), "x");
    EXPECT_EQ(temporaryVideoExtension(std::string("video/"), std::string("c.webm")), "mp4");
}

/// Small FFmpeg-made videos for the editing operations: a six-second pattern with a tone, the same without
/// sound, and a landscape recording tagged to be shown turned a quarter clockwise (as phones store portrait).
QString makeEditFixture(const QTemporaryDir &dir, const QString &name, const QStringList &arguments)
{
    const QString file = dir.filePath(name);
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", QStringList{"-v", "error", "-f", "lavfi", "-i", "testsrc=duration=6:size=160x120:rate=25"}
                               + arguments + QStringList{"-pix_fmt", "yuv420p", "-c:v", "mpeg4", "-y", file});
    if (!ffmpeg.waitForFinished(30000) || ffmpeg.exitCode() != 0)
        return {};
    return file;
}

/// A copy of the video carrying the display matrix of a phone's portrait recording: turned a quarter
/// clockwise when shown (FFmpeg reports it as -90 degrees; its muxer writes that for the tag 270).
QString tagAsPortrait(const QString &video, const QString &file)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-i", video, "-c", "copy", "-metadata:s:v:0", "rotate=270", "-y", file});
    if (video.isEmpty() || !ffmpeg.waitForFinished(30000) || ffmpeg.exitCode() != 0)
        return {};
    return file;
}

/// The kinds of the file's streams, as ffprobe lists them ("video", "audio").
QStringList streamKinds(const QString &file)
{
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-show_entries", "stream=codec_type", "-of", "csv=p=0", file});
    probe.waitForFinished(30000);
    return QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

class VideoEditingServiceTest : public MediaProcessingTest {
protected:
    void SetUp() override
    {
        MediaProcessingTest::SetUp();
        if (IsSkipped())
            return;
        if (QStandardPaths::findExecutable("ffprobe").isEmpty())
            GTEST_SKIP() << "ffprobe is needed to look at the rendered streams";
        withAudio = makeEditFixture(dir, "with-audio.mp4",
                                    {"-f", "lavfi", "-i", "sine=frequency=440:duration=6", "-c:a", "aac", "-shortest"});
        silent = makeEditFixture(dir, "silent.mp4", {});
        portrait = tagAsPortrait(silent, dir.filePath("portrait.mp4"));
        ASSERT_FALSE(withAudio.isEmpty() || silent.isEmpty() || portrait.isEmpty());
    }

    static VideoFile fileOf(const QString &path) { return {path.toStdString(), {}, {}}; }

    /// Renders and writes the result beside the fixtures, so that it can be probed.
    QString rendered(const QString &video, const VideoRenderRequest &request, const QString &name)
    {
        const QByteArray bytes = settled(client.renderVideo(fileOf(video), request));
        QFile out(dir.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return out.fileName();
    }

    VideoMetadata metadataOf(const QString &video) { return settled(client.videoMetadata(fileOf(video))); }

    QString withAudio, silent, portrait;
};

TEST_F(VideoEditingServiceTest, ReadsDurationSizeAndRotation)
{
    const VideoMetadata plain = metadataOf(silent);
    EXPECT_NEAR(plain.durationMs, 6000, 40);
    EXPECT_EQ(QSize(plain.width, plain.height), QSize(160, 120));
    EXPECT_EQ(plain.rotation, 0);
    const VideoMetadata turned = metadataOf(portrait);
    EXPECT_EQ(QSize(turned.width, turned.height), QSize(160, 120));
    EXPECT_EQ(turned.rotation, 90);
    EXPECT_EQ(turned.displaySize(), QSize(120, 160));
    QFile text(dir.filePath("notes.mp4"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a video");
    text.close();
    EXPECT_ANY_THROW(settled(client.videoMetadata(fileOf(text.fileName()))));
}

TEST_F(VideoEditingServiceTest, MakesSevenCoveringJpegThumbnailsThatFollowThePicture)
{
    const std::vector<int64_t> times{429, 1286, 2143, 3000, 3857, 4714, 5571};
    const auto images = settled(client.videoThumbnails(fileOf(silent), times, QSize(40, 40)));
    ASSERT_EQ(images.size(), 7u);
    for (const QByteArray &image : images) {
        EXPECT_TRUE(image.startsWith("\xFF\xD8\xFF")) << "a JPEG";
        EXPECT_EQ(QImage::fromData(image).size(), QSize(40, 40));
    }
    EXPECT_NE(QImage::fromData(images[0]), QImage::fromData(images[6])) << "the pattern's counter moves on";
    // A box wider than the picture is covered, not letterboxed: the picture is cut, the box filled.
    const auto wide = settled(client.videoThumbnails(fileOf(portrait), {1000}, QSize(60, 20)));
    ASSERT_EQ(wide.size(), 1u);
    EXPECT_EQ(QImage::fromData(wide[0]).size(), QSize(60, 20));
    EXPECT_ANY_THROW(settled(client.videoThumbnails(fileOf(silent), {1000}, QSize(0, 40))));
}

TEST_F(VideoEditingServiceTest, RendersJpegImagesWrittenOneAfterTheOtherAsAVideo)
{
    // How the replay camera leaves a recording: its frames as JPEG images in one file.
    QFile frames(dir.filePath("replay-frames.mjpeg"));
    ASSERT_TRUE(frames.open(QIODevice::WriteOnly));
    for (int i = 0; i < 50; ++i) {
        QImage picture(160, 120, QImage::Format_RGB32);
        picture.fill(QColor(i * 5, 40, 200 - i * 4));
        ASSERT_TRUE(picture.save(&frames, "JPEG", 80));
    }
    frames.close();
    const QString video = rendered(frames.fileName(), VideoRenderRequest{.keepAudio = false}, "replay.mp4");
    const VideoMetadata metadata = metadataOf(video);
    EXPECT_EQ(QSize(metadata.width, metadata.height), QSize(160, 120));
    EXPECT_NEAR(metadata.durationMs, 2000, 80) << "50 frames at FFmpeg's 25 per second";
    EXPECT_EQ(streamKinds(video), QStringList({"video"}));
}

TEST_F(VideoEditingServiceTest, TrimsToTheSpanAndKeepsOrDropsTheSound)
{
    VideoRenderRequest request;
    request.startMs = 2000;
    request.endMs = 5000;
    const QString kept = rendered(withAudio, request, "kept.mp4");
    EXPECT_NEAR(metadataOf(kept).durationMs, 3000, 40) << "3 s, within a frame";
    EXPECT_EQ(streamKinds(kept), QStringList({"video", "audio"}));
    // The first frame of the trim is the source's frame at 2 s.
    const auto first = settled(client.videoThumbnails(fileOf(kept), {0}, QSize(160, 120)));
    const auto source = settled(client.videoThumbnails(fileOf(withAudio), {2000}, QSize(160, 120)));
    const auto other = settled(client.videoThumbnails(fileOf(withAudio), {0}, QSize(160, 120)));
    const QImage a = QImage::fromData(first[0]), b = QImage::fromData(source[0]), c = QImage::fromData(other[0]);
    const auto difference = [](const QImage &x, const QImage &y) {
        int64_t sum = 0;
        for (int py = 0; py < x.height(); py += 4)
            for (int px = 0; px < x.width(); px += 4)
                sum += std::abs(qGray(x.pixel(px, py)) - qGray(y.pixel(px, py)));
        return sum;
    };
    EXPECT_LT(difference(a, b), difference(a, c));

    request.keepAudio = false;
    const QString dropped = rendered(withAudio, request, "dropped.mp4");
    EXPECT_EQ(streamKinds(dropped), QStringList({"video"}));
    EXPECT_NEAR(metadataOf(dropped).durationMs, 3000, 40);
}

TEST_F(VideoEditingServiceTest, CropsTurnsAndMakesTheRecordingUpright)
{
    VideoRenderRequest request;
    request.transform = VideoEditTransform{80, 60, 1, 10, 20, false, false};
    const VideoMetadata cropped = metadataOf(rendered(silent, request, "cropped.mp4"));
    EXPECT_EQ(QSize(cropped.width, cropped.height), QSize(60, 80));
    EXPECT_EQ(cropped.rotation, 0);
    EXPECT_NEAR(cropped.durationMs, 6000, 40);
    const VideoMetadata upright = metadataOf(rendered(portrait, VideoRenderRequest{}, "upright.mp4"));
    EXPECT_EQ(QSize(upright.width, upright.height), QSize(120, 160)) << "written upright, untagged";
    EXPECT_EQ(upright.rotation, 0);
}

TEST_F(VideoEditingServiceTest, RefusesASpanThatEndsBeforeItStarts)
{
    VideoRenderRequest request;
    request.startMs = 3000;
    request.endMs = 3000;
    EXPECT_ANY_THROW(settled(client.renderVideo(fileOf(silent), request)));
    request.startMs = 7000;
    request.endMs = 9000;
    EXPECT_ANY_THROW(settled(client.renderVideo(fileOf(silent), request))) << "no frame lies in it";
    EXPECT_TRUE(QDir(dir.filePath("frames")).entryList({"render_*"}, QDir::Files).isEmpty()) << "nothing left behind";
}

/// One rendered frame of a 4 x 2 picture whose top-left pixel is red.
struct RenderedFrameCase {
    const char *name;
    int rotation;
    std::optional<host::VideoTransform> transform;
    QSize size;
    QPoint red;
};

TEST(RenderedFrame, TurnsCropsAndFlipsInThatOrder)
{
    QImage picture(4, 2, QImage::Format_RGB888);
    picture.fill(Qt::black);
    picture.setPixelColor(0, 0, Qt::red);
    const std::vector<RenderedFrameCase> cases{
        {"as is", 0, std::nullopt, {4, 2}, {0, 0}},
        {"stored turned", 90, std::nullopt, {2, 4}, {1, 0}},
        {"a quarter turn", 0, host::VideoTransform{{}, 1, false, false}, {2, 4}, {1, 0}},
        {"three quarter turns", 0, host::VideoTransform{{}, 3, false, false}, {2, 4}, {0, 3}},
        {"mirrored", 0, host::VideoTransform{{}, 0, true, false}, {4, 2}, {3, 0}},
        {"upside down", 0, host::VideoTransform{{}, 0, false, true}, {4, 2}, {0, 1}},
        {"cropped then turned", 0, host::VideoTransform{QRect(0, 0, 2, 2), 1, false, false}, {2, 2}, {1, 0}},
        {"crop past the edge", 0, host::VideoTransform{QRect(2, 0, 10, 10), 0, false, false}, {2, 2}, {-1, -1}},
    };
    for (const RenderedFrameCase &c : cases) {
        host::RenderRequest request;
        request.transform = c.transform;
        const QImage frame = host::renderedFrame(picture, c.rotation, request);
        EXPECT_EQ(frame.size(), c.size) << c.name;
        EXPECT_EQ(host::renderedSize(c.rotation % 180 ? QSize(2, 4) : QSize(4, 2), c.transform), c.size) << c.name;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                EXPECT_EQ(frame.pixelColor(x, y) == QColor(Qt::red), QPoint(x, y) == c.red) << c.name << " at " << x << "," << y;
    }
}

TEST(RenderedFrame, AppliesColourMatricesAndDrawsTheOverlayOnTop)
{
    QImage picture(4, 4, QImage::Format_RGB888);
    picture.fill(QColor(200, 0, 0));
    host::RenderRequest request;
    // Red and blue swapped, then the green raised by an offset of 50.
    request.colourMatrices = {{0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0},
                              {1, 0, 0, 0, 0, 0, 1, 0, 0, 50, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0}};
    EXPECT_EQ(host::renderedFrame(picture, 0, request).pixelColor(1, 1), QColor(0, 50, 200));
    QImage overlay(2, 2, QImage::Format_ARGB32);
    overlay.fill(Qt::transparent);
    overlay.setPixelColor(1, 1, Qt::white);
    request.colourMatrices.clear();
    request.overlay = overlay;
    const QImage drawn = host::renderedFrame(picture, 0, request);
    EXPECT_EQ(drawn.pixelColor(0, 0), QColor(200, 0, 0)) << "clear overlay pixels leave the frame";
    EXPECT_EQ(drawn.pixelColor(3, 3), QColor(Qt::white)) << "the overlay is scaled to the frame";
}

} // namespace
