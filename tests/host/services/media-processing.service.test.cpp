#include "embedding/api-binary-messenger.h"
#include "embedding/messenger-hub.h"
#include "host/services/media-processing/frame-extractor.h"
#include "host/services/media-processing/media-processing.service.h"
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

TEST(TemporaryVideoExtension, ComesFromTheMimeTypeOrPathAndCannotNameAFolder)
{
    EXPECT_EQ(temporaryVideoExtension(std::string("video/quicktime"), std::nullopt), "quicktime");
    EXPECT_EQ(temporaryVideoExtension(std::nullopt, std::string("/a/b/clip.MOV")), "mov");
    EXPECT_EQ(temporaryVideoExtension(std::nullopt, std::string("/a/b/clip")), "mp4");
    EXPECT_EQ(temporaryVideoExtension(std::nullopt, std::string("/a.b/clip")), "mp4");
    EXPECT_EQ(temporaryVideoExtension(std::string("video/../../x"), std::nullopt), "x");
    EXPECT_EQ(temporaryVideoExtension(std::string("video/"), std::string("c.webm")), "mp4");
}

} // namespace
