#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/media/image-editing.h"

#include "i18n/translations.generated.h"
#include "support/future-results.h"

#include <QImage>
#include <QPromise>

#include <gtest/gtest.h>

namespace movara {
namespace {

using movara::test_support::drainEvents;
using movara::test_support::failureOf;
using movara::test_support::settled;

/// Frames that arrive when the test says so.
class HeldFrames : public IFrameExtractor {
public:
    QFuture<std::optional<std::string>> extractImageFromVideo(int64_t positionMs, const VideoFile &, std::optional<int>) override
    {
        askedAt = positionMs;
        promise = std::make_shared<QPromise<std::optional<std::string>>>();
        promise->start();
        return promise->future();
    }
    void deliver(std::optional<std::string> path)
    {
        promise->addResult(std::move(path));
        promise->finish();
    }

    int64_t askedAt = -1;
    std::shared_ptr<QPromise<std::optional<std::string>>> promise;
};

class ImageEditingTest : public ::testing::Test {
protected:
    ImageEditingTest()
        : dialogs(stack, Texts::instance(), DialogRoutes{}),
          editing({.dialogs = &dialogs, .frames = &frames, .now = [] { return qint64(1700000000000); }})
    {
    }

    DialogStack::Kind topKind() const
    {
        return stack.data(stack.index(stack.count() - 1), DialogStack::KindRole).value<DialogStack::Kind>();
    }
    ImageAnnotationEditorModel *editor() const
    {
        return qobject_cast<ImageAnnotationEditorModel *>(
            stack.data(stack.index(stack.count() - 1), DialogStack::BodyModelRole).value<QObject *>());
    }

    DialogStack stack;
    CommonDialogs dialogs;
    HeldFrames frames;
    ImageEditing editing;
};

TEST_F(ImageEditingTest, AnnotatesAFrameTakenUnderASpinner)
{
    auto edited = editing.editImageOfVideoFrame("frame", 1500, VideoFile{.path = "/videos/set.mp4"});
    EXPECT_EQ(frames.askedAt, 1500);
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(topKind(), DialogStack::Kind::Spinner);
    EXPECT_EQ(stack.data(stack.index(0), DialogStack::MessageRole).toString(), "Extracting image from video...");

    frames.deliver("/cache/img/output_1.png");
    drainEvents();
    ASSERT_EQ(stack.count(), 1) << "the spinner made way for the editor";
    EXPECT_EQ(topKind(), DialogStack::Kind::FullScreen);
    ImageAnnotationEditorModel *model = editor();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->source(), QUrl::fromLocalFile("/cache/img/output_1.png"));

    model->beginStroke(1, 1, 2);
    model->extendStroke(5, 5);
    EXPECT_TRUE(model->canUndo());
    QImage rendered(8, 6, QImage::Format_ARGB32);
    rendered.fill(Qt::red);
    model->finish(QVariant::fromValue(rendered));

    const std::optional<EditedImage> result = settled(edited);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->fileName, "frame_edit_1700000000000.jpg");
    EXPECT_EQ(result->mimeType, "image/jpeg");
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(result->bytes, "JPEG"));
    EXPECT_EQ(decoded.size(), QSize(8, 6));
    EXPECT_EQ(stack.count(), 0);
}

TEST_F(ImageEditingTest, ClosingTheEditorGivesNothingAndNoFrameFails)
{
    auto closed = editing.editNetworkImage(QUrl("https://cdn.test/snap.jpg"));
    ASSERT_NE(editor(), nullptr);
    editor()->close();
    EXPECT_FALSE(settled(closed).has_value());

    auto failed = editing.editImageOfVideoFrame("frame", 0, VideoFile{.path = "/videos/set.mp4"});
    frames.deliver(std::nullopt);
    const auto error = failureOf<std::runtime_error>(failed);
    EXPECT_NE(std::string(error.what()).find("Error extracting image from video"), std::string::npos);
    EXPECT_EQ(stack.count(), 0);
}

TEST(EditedImageName, BaseEditAndTime)
{
    EXPECT_EQ(editedImageName("snapshot", 42), "snapshot_edit_42.jpg");
}

} // namespace
} // namespace movara
