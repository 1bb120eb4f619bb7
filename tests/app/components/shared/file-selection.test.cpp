#include "components/shared/media/file-selection.h"
#include "components/shared/media/single-file-input.view-model.h"
#include "support/event-loop.h"
#include "support/future-results.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace movara {
namespace {

/// Answers each pick with the files a test gives, and records what was asked.
struct FakePicker : IFilePicker {
    std::optional<std::vector<PickedFile>> answer;
    std::vector<std::pair<PickType, bool>> asked;
    std::vector<std::string> extensions;
    bool failing = false;
    QFuture<std::optional<std::vector<PickedFile>>> pickFiles(PickType type, bool multiple,
                                                              const std::vector<std::string> &allowed) override
    {
        asked.emplace_back(type, multiple);
        extensions = allowed;
        if (failing)
            return QtFuture::makeExceptionalFuture<std::optional<std::vector<PickedFile>>>(
                std::make_exception_ptr(std::runtime_error("portal gone")));
        return QtFuture::makeReadyFuture(answer);
    }
    QFuture<std::optional<std::vector<PickedFile>>> pickFromCamera() override
    {
        return QtFuture::makeReadyFuture(std::optional<std::vector<PickedFile>>());
    }
};

/// Writes a small PNG as the frame of any video, or nothing for a video named "broken".
struct FakeFrames : IFrameExtractor {
    QTemporaryDir dir;
    int calls = 0;
    QFuture<std::optional<std::string>> extractImageFromVideo(int64_t positionMs, const VideoFile &video,
                                                              std::optional<int> jpegQuality) override
    {
        ++calls;
        EXPECT_EQ(positionMs, 0);
        EXPECT_EQ(jpegQuality, std::nullopt) << "a thumbnail is kept lossless";
        if (video.path->find("broken") != std::string::npos)
            return QtFuture::makeReadyFuture(std::optional<std::string>());
        const QString file = dir.filePath(QString("frame-%1.png").arg(calls));
        QFile png(file);
        png.open(QIODevice::WriteOnly);
        png.write("PNGBYTES");
        return QtFuture::makeReadyFuture(std::optional<std::string>(file.toStdString()));
    }
};

struct FileSelectionTest : ::testing::Test {
    QTemporaryDir dir;
    FakePicker picker;
    FakeFrames frames;
    std::vector<std::pair<QString, QString>> errors;
    FileSelection selection{{&picker, &frames, [this](const QString &t, const QString &m) { errors.emplace_back(t, m); }}};

    PickedFile file(const QString &name, qint64 size)
    {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.resize(size);
        return {f.fileName().toStdString(), name.toStdString(), size};
    }
    std::vector<FileAttachment> select(const std::string &kind) { return test_support::settled(selection.handleFileSelection(kind)); }
};

TEST(FileKindByExtension, FollowsTheLastDotInLowerCase)
{
    EXPECT_EQ(FileSelection::kindByExtension("Photo.JPG"), "image");
    EXPECT_EQ(FileSelection::kindByExtension("clip.MOV"), "video");
    EXPECT_EQ(FileSelection::kindByExtension("scan.v2.pdf"), "pdf");
    EXPECT_EQ(FileSelection::kindByExtension("notes.txt"), "file");
    EXPECT_EQ(FileSelection::kindByExtension(".jpg"), "file");
    EXPECT_EQ(FileSelection::kindByExtension("README"), "file");
}

TEST_F(FileSelectionTest, AnImageOfExactlyTheLimitIsKeptAndOneByteMoreIsSkippedAndNamed)
{
    picker.answer = std::vector{file("exact.png", FileSelection::kImageUploadLimit)};
    ASSERT_EQ(select("images").size(), 1U);
    EXPECT_EQ(picker.asked.back(), std::make_pair(PickType::image, false)) << "one image only";
    picker.answer = std::vector{file("big.png", FileSelection::kImageUploadLimit + 1)};
    EXPECT_TRUE(select("images").empty());
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].first, "Image too large");
    EXPECT_EQ(errors[0].second, "These images exceed the 20 MB upload limit and were skipped: big.png");
}

TEST_F(FileSelectionTest, FilesAreKindedByExtensionAndVideosGetAThumbnail)
{
    picker.answer = std::vector{file("Photo.JPG", 10), file("clip.MOV", 10), file("notes.txt", 10), file(".jpg", 10),
                                file("broken.mp4", 10)};
    const auto made = select("files");
    ASSERT_EQ(made.size(), 5U);
    EXPECT_EQ(picker.asked.back(), std::make_pair(PickType::any, true));
    std::vector<std::string> kinds;
    for (const auto &a : made)
        kinds.push_back(*a.fileType);
    EXPECT_EQ(kinds, (std::vector<std::string>{"image", "video", "file", "file", "video"}));
    EXPECT_EQ(made[0].fileName, "Photo.JPG");
    const auto thumbnail = made[1].localThumbnailBytes();
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(std::string(thumbnail->begin(), thumbnail->end()), "PNGBYTES");
    EXPECT_FALSE(made[4].localThumbnailBytes()) << "a video without a frame still becomes an attachment";
    EXPECT_TRUE(made[1].hasLocalFile());
    EXPECT_TRUE(QDir(frames.dir.path()).entryList(QDir::Files).isEmpty()) << "frame files are removed";
}

TEST_F(FileSelectionTest, OversizedImagesOfOnePickShareOneDialog)
{
    const qint64 big = FileSelection::kImageUploadLimit + 1;
    picker.answer = std::vector{file("a.png", big), file("ok.pdf", 3), file("b.jpg", big), file("c.webp", big)};
    const auto made = select("files");
    ASSERT_EQ(made.size(), 1U);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_TRUE(errors[0].second.endsWith("skipped: a.png, b.jpg, c.webp"));
}

TEST_F(FileSelectionTest, PdfsComeInPickerOrderWithoutSizeCheckOrThumbnail)
{
    picker.answer = std::vector{file("b.pdf", FileSelection::kImageUploadLimit * 2), file("a.pdf", 1)};
    const auto made = select("pdf");
    ASSERT_EQ(made.size(), 2U);
    EXPECT_EQ(made[0].fileName, "b.pdf");
    EXPECT_EQ(made[1].fileType, "pdf");
    EXPECT_EQ(picker.asked.back(), std::make_pair(PickType::custom, true));
    EXPECT_EQ(picker.extensions, std::vector<std::string>{"pdf"});
    EXPECT_EQ(frames.calls, 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(FileSelectionTest, CancelUnknownKindAndFailure)
{
    picker.answer = std::nullopt;
    EXPECT_TRUE(select("video").empty());
    EXPECT_TRUE(select("audio").empty());
    EXPECT_EQ(picker.asked.size(), 1U) << "an unknown kind opens no picker";
    EXPECT_TRUE(errors.empty());
    picker.failing = true;
    EXPECT_TRUE(select("files").empty());
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].first, "File Selection Failed");
    EXPECT_EQ(errors[0].second, "Failed to select files: portal gone");
}

struct SingleFileInputTest : FileSelectionTest {
    SingleFileInputViewModel input;
    std::vector<std::optional<FileAttachment>> delivered;
    void SetUp() override
    {
        input.setFileSelection(&selection);
        input.setOnAttachmentChanged([this](const std::optional<FileAttachment> &a) { delivered.push_back(a); });
    }
};

TEST_F(SingleFileInputTest, OffersTheVideoChipAndTutorialMarkOnlyOnTheCoachingPlatform)
{
    input.setAllowVideo(true);
    input.setShowTutorialToggle(true);
    input.setIsCoachingPlatform(false);
    EXPECT_FALSE(input.showVideoChip());
    input.setAttachment(FileAttachment::fromYoutubeUrl("https://youtu.be/abc", "abc"));
    EXPECT_FALSE(input.showTutorialCheckbox());
    input.setIsCoachingPlatform(true);
    EXPECT_TRUE(input.showVideoChip());
    EXPECT_TRUE(input.showTutorialCheckbox());
    input.setAttachment(FileAttachment::fromLocalFile("/x/a.png", "image"));
    EXPECT_FALSE(input.showTutorialCheckbox());
}

TEST_F(SingleFileInputTest, TickingTheMarkDeliversTheSameAttachmentMarked)
{
    const FileAttachment video = FileAttachment::fromYoutubeUrl("https://youtu.be/abc", "abc");
    input.setAttachment(video);
    input.setTutorial(true);
    ASSERT_EQ(delivered.size(), 1U);
    EXPECT_EQ(delivered[0]->id, video.id);
    EXPECT_EQ(delivered[0]->isTutorial, true);
    EXPECT_FALSE(input.isTutorial()) << "the owner decides what the input shows";
}

TEST_F(SingleFileInputTest, YoutubeAddressesAreTrimmedOrRefused)
{
    EXPECT_FALSE(input.submitYoutubeUrl("youtube.com/watch?v=abc"));
    EXPECT_TRUE(delivered.empty());
    EXPECT_TRUE(input.submitYoutubeUrl("  https://www.youtube.com/watch?v=abc  "));
    ASSERT_EQ(delivered.size(), 1U);
    EXPECT_EQ(delivered[0]->fileUrl, "https://www.youtube.com/watch?v=abc");
    EXPECT_EQ(delivered[0]->fileType, "youtube");
    EXPECT_EQ(delivered[0]->thumbnailUrl, "https://img.youtube.com/vi/abc/hqdefault.jpg");
}

TEST_F(SingleFileInputTest, PickingDeliversTheFirstAttachmentAndRemovingDeliversNone)
{
    picker.answer = std::vector{file("a.png", 10)};
    input.addImage();
    ASSERT_TRUE(test_support::waitUntil([this] { return !delivered.empty(); }));
    ASSERT_TRUE(delivered[0]);
    input.setAttachment(delivered[0]);
    EXPECT_TRUE(input.previewSource().isLocalFile());
    picker.answer = std::nullopt;
    input.setAttachment(std::nullopt);
    input.addImage();
    test_support::drainEvents();
    EXPECT_EQ(delivered.size(), 1U) << "a cancelled pick changes nothing";
    input.setAttachment(delivered[0]);
    input.remove();
    ASSERT_EQ(delivered.size(), 2U);
    EXPECT_FALSE(delivered[1]);
    EXPECT_FALSE(delivered[0]->hasLocalFile()) << "the local file is forgotten";
}

} // namespace
} // namespace movara
