#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/media/video-edit.page-model.h"
#include "components/shared/media/video-edit.rules.h"

#include "i18n/translations.generated.h"
#include "support/future-results.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPromise>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace movara {
namespace {

using movara::test_support::drainEvents;
using movara::test_support::settled;

/// The picture of a data address of an image.
QImage imageOfAddress(const QString &address)
{
    return QImage::fromData(QByteArray::fromBase64(address.section(QLatin1Char(','), 1).toLatin1()));
}

/// Whether two colours differ by at most the tolerance in each channel (JPEG is not exact).
bool nearColour(QRgb pixel, int red, int green, int blue, int tolerance = 8)
{
    return std::abs(qRed(pixel) - red) <= tolerance && std::abs(qGreen(pixel) - green) <= tolerance
           && std::abs(qBlue(pixel) - blue) <= tolerance;
}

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
        // Frames of one colour, as JPEG.
        QImage frame(box, QImage::Format_RGB32);
        frame.fill(frameColour);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        frame.save(&buffer, "JPEG", 95);
        return readyFutureOf(std::vector<QByteArray>(timesMs.size(), jpeg));
    }
    QFuture<QByteArray> renderVideo(const VideoFile &, const VideoRenderRequest &request) override
    {
        requests.push_back(request);
        if (renderFails)
            return failedFutureOf<QByteArray>("encoder failed");
        return readyFutureOf(QByteArray("rendered-") + QByteArray::number(int(requests.size())));
    }

    VideoMetadata metadata{7000, 1920, 1080, 0};
    QColor frameColour = QColor(200, 40, 40);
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

TEST(VideoCrop, MapsBetweenTheShownAndTheUprightPicture)
{
    // A 160 x 120 picture cropped to 80 x 60 at (10, 20), as each turn and flip shows it.
    struct VideoCropCase {
        int turns;
        bool flip;
        QRectF shown;
    };
    const QSize upright(160, 120);
    const std::vector<VideoCropCase> cases{
        {0, false, {10, 20, 80, 60}}, {1, false, {40, 10, 60, 80}}, {2, false, {70, 40, 80, 60}},
        {3, false, {20, 70, 60, 80}}, {0, true, {70, 20, 80, 60}},  {1, true, {20, 10, 60, 80}},
    };
    for (const VideoCropCase &c : cases) {
        VideoEditTransform transform{80, 60, c.turns, 10, 20, c.flip, false};
        EXPECT_EQ(cropInView(upright, transform), c.shown) << c.turns << " turns, flip " << c.flip;
        VideoEditTransform whole{0, 0, c.turns, 0, 0, c.flip, false};
        EXPECT_EQ(withCropFromView(upright, whole, c.shown), transform) << "back onto the upright picture";
        EXPECT_TRUE(changesPicture(upright, transform));
    }
    EXPECT_FALSE(changesPicture(upright, VideoEditTransform{}));
    EXPECT_FALSE(changesPicture(upright, VideoEditTransform{160, 120, 4, 0, 0, false, false})) << "a full turn";
    EXPECT_EQ(turnedSize(upright, 3), QSize(120, 160));

    // The rendered picture's origin is the crop's corner, then turned: the crop's top-left corner ends at the
    // top-right of the turned crop.
    const QTransform rendered = uprightToRendered(upright, VideoEditTransform{80, 60, 1, 10, 20, false, false});
    EXPECT_EQ(rendered.map(QPointF(10, 20)), QPointF(60, 0));
    EXPECT_EQ(rendered.map(QPointF(90, 80)), QPointF(0, 80));
}

TEST(VideoCrop, StaysInsideThePictureAndKeepsItsShortestSide)
{
    const QSize upright(160, 120);
    const VideoEditTransform none{};
    struct VideoCropLimitCase {
        const char *tag;
        QRectF drawn;
        VideoEditTransform expected;
    };
    const std::vector<VideoCropLimitCase> cases{
        {"past the edges, then too low", {-20, 100, 200, 50}, {160, 32, 0, 0, 88, false, false}},
        {"too small", {50, 50, 4, 4}, {32, 32, 0, 50, 50, false, false}},
        {"too small at the far corner", {158, 118, 2, 2}, {32, 32, 0, 128, 88, false, false}},
        {"not at all on the picture", {500, 500, 10, 10}, {32, 32, 0, 0, 0, false, false}},
    };
    for (const VideoCropLimitCase &c : cases)
        EXPECT_EQ(withCropFromView(upright, none, c.drawn), c.expected) << c.tag;
    EXPECT_EQ(withCropFromView(QSize(20, 10), none, {0, 0, 1, 1}), (VideoEditTransform{20, 10, 0, 0, 0, false, false}))
        << "a picture smaller than the shortest side is kept whole";
}

TEST(VideoCrop, AShapeCentresTheLargestFrameOfIt)
{
    EXPECT_EQ(centredCropOfAspect({160, 120}, 1.0), QRectF(20, 0, 120, 120));
    EXPECT_EQ(centredCropOfAspect({160, 120}, 16.0 / 9.0), QRectF(0, 15, 160, 90));
    EXPECT_EQ(centredCropOfAspect({160, 120}, 0), QRectF(0, 0, 160, 120));
    EXPECT_EQ(QString::fromLatin1(cropAspects().front().name), "Free");
}

TEST(VideoLook, FiltersRunInTurnAndBlurSmoothsEdges)
{
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    const std::vector<VideoColourFilter> &filters = videoColourFilters();
    ASSERT_GE(filters.size(), 3u);
    EXPECT_EQ(QString::fromLatin1(filters[0].name), "Original");
    EXPECT_FALSE(filters[0].matrix) << "the unfiltered picture carries no matrix";
    EXPECT_EQ(QString::fromLatin1(filters[1].name), "Mono");
    EXPECT_EQ(withVideoLook(red, {*filters[1].matrix}, 0).pixel(1, 1), qRgb(54, 54, 54));
    EXPECT_EQ(withVideoLook(red, {}, 0).pixel(1, 1), qRgb(255, 0, 0));

    // Each matrix is clamped before the next: doubling then halving a 200 red gives 128, not 200.
    VideoColourMatrix doubled{2, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    VideoColourMatrix halved{0.5f, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    QImage dim(2, 2, QImage::Format_RGB32);
    dim.fill(QColor(200, 10, 10));
    EXPECT_EQ(qRed(withVideoLook(dim, {doubled, halved}, 0).pixel(0, 0)), 128);

    QImage halves(40, 10, QImage::Format_RGB32);
    halves.fill(Qt::black);
    for (int y = 0; y < 10; ++y)
        for (int x = 20; x < 40; ++x)
            halves.setPixel(x, y, qRgb(255, 255, 255));
    const QImage blurred = withVideoLook(halves, {}, 4);
    EXPECT_EQ(blurred.size(), halves.size());
    EXPECT_GT(qRed(blurred.pixel(19, 5)), 0) << "the edge is soft";
    EXPECT_LT(qRed(blurred.pixel(20, 5)), 255);
    EXPECT_EQ(withVideoLook(halves, {}, 0), halves);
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

TEST_F(VideoEditPageTest, CropFilterAndBlurReachTheRequest)
{
    auto page = open();
    EXPECT_FALSE(page->cropped());
    page->setCropAspect(1); // 1:1
    EXPECT_EQ(page->cropRect(), QRectF(420, 0, 1080, 1080));
    EXPECT_TRUE(page->cropped());
    EXPECT_EQ(page->outputSize(), QSize(1080, 1080));
    page->setCropRect(QRectF(300, 0, 1080, 1080));
    EXPECT_EQ(page->cropAspect(), 1) << "a frame moved keeps its shape";
    page->setCropRect(QRectF(300, 0, 600, 1080));
    EXPECT_EQ(page->cropAspect(), 0) << "one resized by hand is free";
    page->turn();
    EXPECT_EQ(page->outputSize(), QSize(1080, 600));
    page->setFilter(1);
    page->setBlur(35);
    EXPECT_EQ(page->blur(), VideoEditPageModel::kMaxBlur);
    page->setFilter(99);
    EXPECT_EQ(page->filterIndex(), 1) << "an unknown filter changes nothing";
    page->finish({});
    drainEvents();
    ASSERT_EQ(editing.requests.size(), 1u);
    const VideoRenderRequest &request = editing.requests[0];
    ASSERT_TRUE(request.transform);
    EXPECT_EQ(*request.transform, (VideoEditTransform{600, 1080, 1, 300, 0, false, false}));
    EXPECT_EQ(request.blur, VideoEditPageModel::kMaxBlur);
    ASSERT_EQ(request.colorMatrices.size(), 1u);
    EXPECT_EQ(request.colorMatrices[0], *videoColourFilters()[1].matrix);

    auto plain = open();
    plain->setCropAspect(0);
    plain->finish({});
    drainEvents();
    ASSERT_EQ(editing.requests.size(), 2u);
    EXPECT_FALSE(editing.requests[1].transform) << "the whole picture is no crop";
    EXPECT_TRUE(editing.requests[1].colorMatrices.empty());
    EXPECT_EQ(editing.requests[1].blur, 0);
}

TEST_F(VideoEditPageTest, TheDrawingStaysOnWhatItMarksWhenThePictureIsTurnedOrCropped)
{
    auto page = open();
    page->ink()->beginStroke(100, 50, 4);
    page->ink()->extendStroke(200, 60);
    // The points, rounded to a hundredth: turns are exact, but matrices are doubles.
    const auto points = [&page] {
        QVariantList rounded;
        for (const QVariant &value : page->ink()->strokes().front().toMap().value("points").toList())
            rounded.append(std::round(value.toDouble() * 100) / 100 + 0.0);
        return rounded;
    };
    page->turn();
    // Turned clockwise, a point 50 below the top of a 1080 high picture lies 50 left of its right edge.
    EXPECT_EQ(points(), (QVariantList{1030.0, 100.0, 1020.0, 200.0}));
    page->flip();
    EXPECT_EQ(points(), (QVariantList{50.0, 100.0, 60.0, 200.0}));
    page->flip();
    page->turn();
    page->turn();
    page->turn();
    EXPECT_EQ(points(), (QVariantList{100.0, 50.0, 200.0, 60.0})) << "a full turn puts it back";
    page->setCropRect(QRectF(80, 40, 800, 600));
    EXPECT_EQ(points(), (QVariantList{20.0, 10.0, 120.0, 20.0})) << "the crop's corner is the new origin";
}

TEST_F(VideoEditPageTest, TheFilterAndBlurToolsShowTheFrameWithItsLook)
{
    auto page = open();
    const QVariantList filters = page->filters();
    ASSERT_EQ(filters.size(), qsizetype(videoColourFilters().size()));
    const QImage monoPreview = imageOfAddress(filters[1].toMap().value("preview").toString());
    ASSERT_FALSE(monoPreview.isNull()) << "each filter shows the middle thumbnail with its look";
    EXPECT_TRUE(nearColour(monoPreview.pixel(10, 10), 74, 74, 74)) << std::hex << monoPreview.pixel(10, 10);

    page->play();
    player->moveTo(2500);
    page->setTool(VideoEditPageModel::Filter);
    drainEvents();
    EXPECT_FALSE(player->playingNow) << "the look is chosen on a standing frame";
    EXPECT_EQ(editing.askedTimes, std::vector<int64_t>{2500});
    EXPECT_EQ(editing.askedBox, QSize(1920, 1080)) << "the whole frame";
    QImage still = imageOfAddress(page->lookStill());
    ASSERT_EQ(still.size(), QSize(1920, 1080));
    EXPECT_TRUE(nearColour(still.pixel(900, 500), 200, 40, 40));

    page->setFilter(1);
    still = imageOfAddress(page->lookStill());
    EXPECT_TRUE(nearColour(still.pixel(900, 500), 74, 74, 74)) << std::hex << still.pixel(900, 500);

    editing.askedTimes.clear();
    page->setTool(VideoEditPageModel::Blur);
    drainEvents();
    EXPECT_TRUE(editing.askedTimes.empty()) << "the frame at the same time is taken once";
    EXPECT_FALSE(page->lookStill().isEmpty());

    page->play();
    player->moveTo(4000);
    page->pause();
    drainEvents();
    EXPECT_EQ(editing.askedTimes, std::vector<int64_t>{4000}) << "a video stopped elsewhere shows its look there";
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
