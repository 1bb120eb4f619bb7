#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/media/video-edit.page-model.h"
#include "components/shared/media/video-edit.rules.h"

#include "i18n/translations.generated.h"
#include "support/future-results.h"

#include <QDir>
#include <QFileInfo>
#include <QPromise>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace movara {
namespace {

using movara::test_support::drainEvents;
using movara::test_support::settled;

template <typename T> QFuture<T> readyFutureOf(T value)
{
    QPromise<T> promise;
    promise.start();
    promise.addResult(std::move(value));
    promise.finish();
    return promise.future();
}

template <typename T> QFuture<T> failedFutureOf(const char *why)
{
    QPromise<T> promise;
    promise.start();
    promise.setException(std::make_exception_ptr(std::runtime_error(why)));
    promise.finish();
    return promise.future();
}

/// The editing service of the trimming tests: fixed metadata and thumbnails, renders that succeed or fail.
class TrimPageEditing : public IVideoEditingService {
public:
    QFuture<VideoMetadata> videoMetadata(const VideoFile &video) override
    {
        sourceSize = video.bytes ? video.bytes->size() : 0;
        if (metadataFails)
            return failedFutureOf<VideoMetadata>("no video stream");
        return readyFutureOf(metadata);
    }
    QFuture<std::vector<QByteArray>> videoThumbnails(const VideoFile &, const std::vector<int64_t> &timesMs, QSize box) override
    {
        askedTimes = timesMs;
        askedBox = box;
        return readyFutureOf(std::vector<QByteArray>(timesMs.size(), QByteArray("\xFF\xD8\xFF")));
    }
    QFuture<QByteArray> renderVideo(const VideoFile &, const VideoRenderRequest &request) override
    {
        requests.push_back(request);
        if (renderFails)
            return failedFutureOf<QByteArray>("encoder failed");
        return readyFutureOf(QByteArray("rendered-") + QByteArray::number(int(requests.size())));
    }

    VideoMetadata metadata{7000, 1920, 1080, 0};
    bool metadataFails = false;
    bool renderFails = false;
    size_t sourceSize = 0;
    std::vector<int64_t> askedTimes;
    QSize askedBox;
    std::vector<VideoRenderRequest> requests;
};

/// A player whose seeks end when the test says so.
class TrimPagePlayer : public IVideoEditPlayer {
public:
    QFuture<void> open(const QString &path) override
    {
        openedPath = path;
        if (openFails)
            return failedFutureOf<void>("cannot decode");
        QPromise<void> done;
        done.start();
        done.finish();
        return done.future();
    }
    void setLooping(bool on) override { looping = on; }
    void setVolume(double value) override { volume = std::clamp(value, 0.0, 1.0); }
    void play() override { playingNow = true; }
    void pause() override { playingNow = false; }
    QFuture<void> seekTo(int64_t positionMs) override
    {
        seeks.push_back(positionMs);
        position = positionMs;
        seek = std::make_shared<QPromise<void>>();
        seek->start();
        if (!holdSeeks)
            seek->finish();
        return seek->future();
    }
    int64_t positionMs() const override { return position; }
    bool isPlaying() const override { return playingNow; }
    void setListener(std::function<void()> l) override { listener = std::move(l); }
    QObject *mediaPlayer() override { return nullptr; }

    void moveTo(int64_t ms)
    {
        position = ms;
        listener();
    }
    void endSeek()
    {
        // The page seeks again from the ending seek's continuation, which replaces `seek`: the promise being
        // finished must outlive its own finish.
        const auto ending = seek;
        ending->finish();
        drainEvents();
    }

    QString openedPath;
    bool openFails = false;
    bool looping = true;
    double volume = 1;
    bool playingNow = true;
    bool holdSeeks = false;
    int64_t position = 0;
    std::vector<int64_t> seeks;
    std::shared_ptr<QPromise<void>> seek;
    std::function<void()> listener;
};

class VideoEditPageTest : public ::testing::Test {
protected:
    std::unique_ptr<VideoEditPageModel> open(PickedVideo video = {std::nullopt, std::string("video/mp4"), QByteArray(64, 'v')})
    {
        VideoEditPageModel::Services services;
        services.editing = &editing;
        services.makePlayer = [this]() -> std::unique_ptr<IVideoEditPlayer> {
            auto made = std::make_unique<TrimPagePlayer>();
            made->openFails = playerFails;
            player = made.get();
            return made;
        };
        services.showError = [this](const QString &message) { errors << message; };
        services.nowMs = [] { return qint64(1700000000123); };
        services.nowUs = [] { return qint64(1700000000000456); };
        services.screenWidth = [] { return 1400.0; };
        services.pixelRatio = [] { return 2.0; };
        services.temporaryRoot = temp.path();
        auto model = std::make_unique<VideoEditPageModel>(std::move(video), services);
        QObject::connect(model.get(), &VideoEditPageModel::finishedWith, model.get(),
                         [this](const std::optional<EditedVideo> &result) { results.push_back(result); });
        drainEvents();
        return model;
    }

    QTemporaryDir temp;
    TrimPageEditing editing;
    TrimPagePlayer *player = nullptr;
    bool playerFails = false;
    QStringList errors;
    std::vector<std::optional<EditedVideo>> results;
};

TEST(TrimThumbnails, SitAtTheCentresOfSevenSlices)
{
    EXPECT_EQ(trimThumbnailTimes(7000), (std::vector<int64_t>{500, 1500, 2500, 3500, 4500, 5500, 6500}));
    EXPECT_EQ(trimThumbnailTimes(1000), (std::vector<int64_t>{71, 214, 357, 500, 643, 786, 929}));
    EXPECT_EQ(trimThumbnailTimes(0), std::vector<int64_t>(7, 0));
    EXPECT_EQ(trimThumbnailSide(1400, 2), 400);
    EXPECT_EQ(trimThumbnailSide(1000, 1), 143);
}

TEST(TrimCopyExtension, IsAKnownVideoTypeOrMp4)
{
    struct TrimExtensionCase {
        std::optional<std::string> mime;
        std::optional<std::string> path;
        const char *expected;
    };
    const std::vector<TrimExtensionCase> cases{
        {"video/quicktime", std::nullopt, "quicktime"},
        {"video/webm", "/x/clip.mov", "webm"},
        {std::nullopt, "/x/clip.MOV", "mov"},
        {std::nullopt, "/x/clip", "mp4"},
        {std::nullopt, "/x.y/clip", "mp4"},
        {"video/../../etc", std::nullopt, "mp4"},
        {"video/mp4;codecs=avc1", std::nullopt, "mp4"},
        {std::nullopt, "/x/clip.sh", "mp4"},
        {"video/", "/x/clip.webm", "mp4"},
    };
    for (const TrimExtensionCase &c : cases)
        EXPECT_EQ(trimCopyExtension(c.mime, c.path), c.expected) << c.mime.value_or("-") << " " << c.path.value_or("-");
}

TEST_F(VideoEditPageTest, OpensOnAPrivateCopyPausedMutedAndAsksForSevenThumbnails)
{
    auto page = open();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(page->phase(), VideoEditPageModel::Editing);
    EXPECT_EQ(editing.sourceSize, 64u) << "the service works on the video in memory";
    EXPECT_EQ(page->taskId(), "1700000000000456");
    EXPECT_FALSE(player->looping);
    EXPECT_EQ(player->volume, 0);
    EXPECT_FALSE(player->playingNow);
    EXPECT_TRUE(page->muted());
    EXPECT_EQ(editing.askedTimes, trimThumbnailTimes(7000));
    EXPECT_EQ(editing.askedBox, QSize(400, 400));
    EXPECT_EQ(page->thumbnails().size(), 7);
    EXPECT_TRUE(page->thumbnails().first().toString().startsWith("data:image/jpeg;base64,"));
    const QFileInfo copy(player->openedPath);
    EXPECT_EQ(copy.fileName(), "video.mp4");
    EXPECT_TRUE(copy.exists());
    EXPECT_EQ(copy.size(), 64);
    EXPECT_TRUE(copy.absolutePath().startsWith(temp.path())) << "in the page's own folder";

    auto second = open();
    EXPECT_NE(QFileInfo(player->openedPath).absolutePath(), copy.absolutePath()) << "two pages never share a copy";
    const QString folder = copy.absolutePath();
    page.reset();
    EXPECT_FALSE(QFileInfo::exists(folder)) << "the copy goes with its page";
    EXPECT_TRUE(QFileInfo::exists(second->tempCopyPath()));
}

TEST_F(VideoEditPageTest, ShowsThePortraitRecordingUpright)
{
    editing.metadata = {3000, 1920, 1080, 90};
    auto page = open();
    EXPECT_EQ(page->displaySize(), QSize(1080, 1920));
    editing.metadata = {3000, 1920, 1080, 180};
    EXPECT_EQ(open()->displaySize(), QSize(1920, 1080));
}

TEST_F(VideoEditPageTest, LoopsInsideTheSpanOrTheWholeVideo)
{
    auto page = open();
    player->moveTo(3000);
    EXPECT_TRUE(player->seeks.empty());
    EXPECT_EQ(page->playTimeMs(), 3000);
    player->moveTo(7000);
    EXPECT_EQ(player->seeks, std::vector<int64_t>{0}) << "back to 0 at the end without a span";
    drainEvents();

    page->setSpan(2000, 5000);
    drainEvents();
    player->seeks.clear();
    player->moveTo(4000);
    EXPECT_TRUE(player->seeks.empty());
    player->moveTo(5000);
    EXPECT_EQ(player->seeks, std::vector<int64_t>{2000}) << "back to 2 s at 5 s";
    drainEvents();
    EXPECT_FALSE(player->playingNow) << "a paused video stays paused";

    page->play();
    player->moveTo(5000);
    drainEvents();
    EXPECT_EQ(player->seeks.back(), 2000);
    EXPECT_TRUE(player->playingNow) << "a playing video loops on";
}

TEST_F(VideoEditPageTest, OfSpansSetDuringASeekOnlyTheLastIsSought)
{
    auto page = open();
    player->holdSeeks = true;
    page->setSpan(1000, 6000);
    page->setSpan(1500, 6000);
    page->setSpan(2500, 6000);
    page->setSpan(3000, 3200);
    EXPECT_EQ(player->seeks, std::vector<int64_t>{1000}) << "no seek overlaps the running one";
    player->holdSeeks = false;
    player->endSeek();
    EXPECT_EQ(player->seeks, (std::vector<int64_t>{1000, 3000}));
    EXPECT_EQ(page->spanStartMs(), 3000);
    EXPECT_EQ(page->spanEndMs(), 4000) << "a span is at least a second long";
}

TEST_F(VideoEditPageTest, ClosingWithoutFinishingGivesNone)
{
    auto page = open();
    page->close();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0]);
    EXPECT_TRUE(editing.requests.empty());
}

TEST_F(VideoEditPageTest, FinishingRendersTheRequestAndClosesWithTheVideo)
{
    auto page = open();
    page->setSpan(2000, 5000);
    drainEvents();
    page->finish({{"layerCount", 0}, {"transformed", false}});
    drainEvents();
    ASSERT_EQ(editing.requests.size(), 1u);
    const VideoRenderRequest &muted = editing.requests[0];
    EXPECT_EQ(muted.taskId, "1700000000000456");
    EXPECT_EQ(muted.startMs, 2000);
    EXPECT_EQ(muted.endMs, 5000);
    EXPECT_FALSE(muted.keepAudio) << "the editor opens muted";
    EXPECT_FALSE(muted.overlayPng);
    EXPECT_FALSE(muted.transform);
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0]);
    EXPECT_EQ(results[0]->bytes, "rendered-1");
    EXPECT_EQ(results[0]->fileName, "submission_edit_1700000000123.mp4");
    EXPECT_EQ(results[0]->mimeType, "video/mp4");
}

TEST_F(VideoEditPageTest, TheRequestCarriesSoundDrawingAndTransformOnlyWhenAskedFor)
{
    auto page = open();
    page->setMuted(false);
    EXPECT_EQ(player->volume, 1) << "100 is capped at the full volume";
    page->turn();
    page->flip();
    page->ink()->beginStroke(1, 1, 2);
    page->finish({{"overlay", QByteArray("png")}});
    drainEvents();
    ASSERT_EQ(editing.requests.size(), 1u);
    const VideoRenderRequest &request = editing.requests[0];
    EXPECT_TRUE(request.keepAudio);
    EXPECT_EQ(request.overlayPng, QByteArray("png"));
    ASSERT_TRUE(request.transform);
    EXPECT_EQ(*request.transform, (VideoEditTransform{1920, 1080, 1, 0, 0, true, false}));
    EXPECT_EQ(request.startMs, 0);
    EXPECT_EQ(request.endMs, 7000);

    const VideoEditCompletion plain = videoEditCompletionOf({{"layerCount", 0}, {"overlay", QByteArray("png")},
                                                             {"transformed", false}, {"quarterTurns", 2}});
    const VideoRenderRequest none = videoRenderRequestFor(plain, true, "t");
    EXPECT_FALSE(none.overlayPng) << "no layer, no overlay";
    EXPECT_FALSE(none.transform) << "not transformed, no transform";
}

TEST_F(VideoEditPageTest, AFailedRenderSaysSoAndKeepsTheEarlierResult)
{
    auto page = open();
    page->generateVideo(videoEditCompletionOf({{"startMs", 0}, {"endMs", 3000}}), nullptr);
    drainEvents();
    editing.renderFails = true;
    page->finish({});
    drainEvents();
    EXPECT_EQ(errors, QStringList{"Error generating video"});
    EXPECT_EQ(page->renderError(), "Error generating video");
    EXPECT_EQ(page->phase(), VideoEditPageModel::Editing) << "the page stays open";
    EXPECT_TRUE(results.empty());
    page->close();
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0]);
    EXPECT_EQ(results[0]->bytes, "rendered-1") << "the earlier render is kept";
}

TEST_F(VideoEditPageTest, AFailedOpeningShowsTheErrorAndCanBeLeft)
{
    editing.metadataFails = true;
    auto page = open();
    EXPECT_EQ(page->phase(), VideoEditPageModel::Loading);
    EXPECT_EQ(page->loadError(), "Error loading video: no video stream");
    EXPECT_EQ(errors, QStringList{"Error loading video: no video stream"});
    page->close();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0]);

    editing.metadataFails = false;
    playerFails = true;
    errors.clear();
    auto unplayable = open();
    EXPECT_EQ(unplayable->loadError(), "Error loading video: cannot decode");
    EXPECT_EQ(unplayable->phase(), VideoEditPageModel::Loading);

    errors.clear();
    auto nothing = open(PickedVideo{});
    EXPECT_EQ(nothing->loadError(), "Error loading video: the video has neither a file nor bytes");
}

TEST_F(VideoEditPageTest, IsOpenedOverTheWindowAndDeliversItsResult)
{
    DialogStack stack;
    CommonDialogs dialogs(stack, Texts::instance(), DialogRoutes{});
    VideoEditPageModel::Services services;
    services.editing = &editing;
    services.makePlayer = [this]() -> std::unique_ptr<IVideoEditPlayer> {
        auto made = std::make_unique<TrimPagePlayer>();
        player = made.get();
        return made;
    };
    services.temporaryRoot = temp.path();
    auto result = openVideoEditPage(dialogs, PickedVideo{std::nullopt, std::nullopt, QByteArray(8, 'v')}, services);
    ASSERT_EQ(stack.count(), 1);
    auto *page = qobject_cast<VideoEditPageModel *>(
        stack.data(stack.index(0), DialogStack::BodyModelRole).value<QObject *>());
    ASSERT_NE(page, nullptr);
    drainEvents();
    page->finish({});
    drainEvents();
    const std::optional<EditedVideo> edited = settled(result);
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->bytes, "rendered-1");
    EXPECT_EQ(stack.count(), 0);
}

} // namespace
} // namespace movara
