#include "api/media-endpoints.h"
#include "components/shared/media/kit-services.singleton.h"
#include "components/shared/media/live-scrub.state.h"
#include "components/shared/media/media-services.h"
#include "components/shared/media/mistake-frame-image.view-model.h"
#include "components/shared/media/video-item.state.h"
#include "components/shared/media/video-processing-status.view-model.h"
#include "support/event-loop.h"

#include <QPromise>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace movara {
namespace {

const QString kCdnAddress = "https://vz-1.b-cdn.net/0a1b2c3d-4e5f-6789-abcd-ef0123456789/playlist.m3u8";

/// Holds the retry waits instead of running them, so the test sees each delay and decides when it ends.
struct HeldWaits {
    std::vector<int> seconds;
    std::vector<std::function<void()>> steps;
    VideoItemState::Wait wait()
    {
        return [this](int s, std::function<void()> step) {
            seconds.push_back(s);
            steps.push_back(std::move(step));
        };
    }
    void runLast() { steps.back()(); }
};

TEST(VideoItemState, LoadsOnceShownAndShowsThePlayerWhenLoaded)
{
    VideoItemState state;
    state.setUrl("/videos/a.mp4");
    state.setIsLocalFile(true);
    EXPECT_FALSE(state.playerActive());
    state.start();
    EXPECT_TRUE(state.playerActive());
    EXPECT_EQ(state.view(), VideoItemState::Loading);
    EXPECT_EQ(state.source(), QUrl::fromLocalFile("/videos/a.mp4"));
    state.playerLoaded();
    EXPECT_EQ(state.view(), VideoItemState::Player);
}

TEST(VideoItemState, ShowsTheErrorViewForALocalPathAndTheProcessingViewForACdnVideo)
{
    VideoItemState local;
    local.setPullZoneDomain("b-cdn.net");
    local.setIsLocalFile(true);
    local.setUrl("/nowhere/" + kCdnAddress.mid(8));
    local.start();
    local.playerFailed("No such file");
    EXPECT_EQ(local.view(), VideoItemState::Error);

    VideoItemState cdn;
    cdn.setPullZoneDomain("b-cdn.net");
    cdn.setUrl(kCdnAddress);
    cdn.start();
    cdn.playerFailed("404");
    EXPECT_EQ(cdn.view(), VideoItemState::Processing);
    EXPECT_EQ(cdn.cdnVideoId(), "0a1b2c3d-4e5f-6789-abcd-ef0123456789");
}

// A set video uploaded in an earlier run names the port the media endpoints had then.
TEST(VideoItemState, PlaysAVideoOfThisMachineFromTheEndpointsOfThisRun)
{
    media::setMediaEndpoints(media::MediaEndpoints{"http://127.0.0.1:6003/storage", "http://127.0.0.1:6003/cdn",
                                                   "http://127.0.0.1:6003/video", "lib-1", "http://127.0.0.1:6003/stream/lib-1"});
    const std::shared_ptr<void> forget(nullptr, [](void *) { media::setMediaEndpoints(std::nullopt); });
    struct Case {
        QString url;
        bool isLocalFile;
        bool plain;
        QUrl source;
    };
    const Case cases[] = {
        {"http://127.0.0.1:4001/stream/lib-1/v-1/play_720p.mp4?token=ab", false, false,
         QUrl("http://127.0.0.1:6003/stream/lib-1/v-1/play_720p.mp4?token=ab")},
        {"stream/lib-1/v-1/play_720p.mp4", false, true, QUrl("http://127.0.0.1:6003/stream/lib-1/v-1/play_720p.mp4")},
        {kCdnAddress, false, false, QUrl(kCdnAddress)},
        {"/storage/clips/a.mp4", true, false, QUrl::fromLocalFile("/storage/clips/a.mp4")},
        {"/storage/clips/a.mp4", true, true, QUrl("/storage/clips/a.mp4")},
    };
    for (const Case &c : cases) {
        VideoItemState state;
        state.setUrl(c.url);
        state.setIsLocalFile(c.isLocalFile);
        state.setPlain(c.plain);
        EXPECT_EQ(state.source(), c.source) << c.url.toStdString();
    }
}

TEST(VideoItemState, BacksOffBetweenRetriesUntilALoadSucceeds)
{
    VideoItemState state;
    HeldWaits waits;
    state.setWait(waits.wait());
    state.setUrl(kCdnAddress);
    state.start();
    QSignalSpy players(&state, &VideoItemState::playerActiveChanged);

    state.playerFailed("404");
    state.retry();  // the first retry loads at once
    EXPECT_TRUE(waits.seconds.empty());
    EXPECT_EQ(state.attempt(), 1);
    EXPECT_EQ(players.count(), 2) << "the old player goes and a new one comes";
    for (int i = 0; i < 6; ++i) {
        state.playerFailed("404");
        state.retry();
        waits.runLast();
    }
    EXPECT_EQ(waits.seconds, (std::vector<int>{2, 4, 8, 16, 30, 30}));
    EXPECT_EQ(state.view(), VideoItemState::Loading);

    state.playerLoaded();
    EXPECT_EQ(state.attempt(), 0);
    state.setUrl("https://example.org/other.mp4");
    state.playerFailed("404");
    EXPECT_EQ(state.view(), VideoItemState::Error);
    const size_t held = waits.seconds.size();
    state.retry();
    EXPECT_EQ(waits.seconds.size(), held) << "after a successful load the retry runs at once";
}

TEST(VideoItemState, KeepsItsFailureAcrossAnAddressChangeUntilTheNewVideoLoads)
{
    VideoItemState state;
    state.setUrl("https://example.org/a.mp4");
    state.start();
    state.playerFailed("404");
    QSignalSpy players(&state, &VideoItemState::playerActiveChanged);
    state.setUrl("https://example.org/a.mp4");
    EXPECT_EQ(players.count(), 0) << "the same address does not reload";
    state.setUrl("https://example.org/b.mp4");
    EXPECT_EQ(players.count(), 2);
    EXPECT_TRUE(state.failed());
    EXPECT_EQ(state.view(), VideoItemState::Error);
    state.playerLoaded();
    EXPECT_EQ(state.view(), VideoItemState::Player);
}

TEST(VideoItemState, AWaitEndedAfterTheItemIsGoneStartsNothing)
{
    auto state = std::make_unique<VideoItemState>();
    state->setUrl(kCdnAddress);
    state->start();
    state->playerFailed("404");
    state->retry();
    state->playerFailed("404");
    state->retry();  // waits 2 s on a real timer owned by the state
    state.reset();
    test_support::drainEvents();
    SUCCEED();
}

struct ScrubFixture : ::testing::Test {
    LiveScrubState scrub;
    qint64 now = 1'000;
    std::vector<qint64> seeks;
    int pauses = 0;
    int plays = 0;
    void SetUp() override
    {
        scrub.setClock([this] { return now; });
        scrub.setWidth(200);
        scrub.setDuration(10'000);
        QObject::connect(&scrub, &LiveScrubState::seekRequested, [this](qint64 ms) { seeks.push_back(ms); });
        QObject::connect(&scrub, &LiveScrubState::pauseRequested, [this] { ++pauses; });
        QObject::connect(&scrub, &LiveScrubState::playRequested, [this] { ++plays; });
    }
};

TEST_F(ScrubFixture, ADragOverAPlayingVideoPausesSeeksLiveAndResumes)
{
    scrub.setPlaying(true);
    scrub.dragStart(20);
    EXPECT_EQ(pauses, 1);
    EXPECT_TRUE(scrub.dragging());
    scrub.dragUpdate(40);  // first live seek
    now += 50;
    scrub.dragUpdate(60);  // within 100 ms: shown, not sought
    EXPECT_DOUBLE_EQ(scrub.played(), 0.3);
    now += 60;
    scrub.dragUpdate(80);
    scrub.setPosition(9'000);  // a late report of the player does not move the bar
    EXPECT_DOUBLE_EQ(scrub.played(), 0.4);
    EXPECT_EQ(scrub.trackHeight(), 5);
    scrub.dragEnd();
    EXPECT_EQ(seeks, (std::vector<qint64>{1'000, 2'000, 4'000, 4'000}));
    EXPECT_EQ(plays, 1);
    EXPECT_FALSE(scrub.dragging());
    EXPECT_DOUBLE_EQ(scrub.played(), 0.9);
}

TEST_F(ScrubFixture, ADragOverAPausedVideoLeavesItPausedAndATapOnlySeeks)
{
    scrub.dragStart(300);
    scrub.dragEnd();
    EXPECT_EQ(pauses, 0);
    EXPECT_EQ(plays, 0);
    EXPECT_EQ(seeks, (std::vector<qint64>{10'000, 10'000}));
    scrub.tapDown(50);
    EXPECT_EQ(seeks.back(), 2'500);
    EXPECT_FALSE(scrub.dragging());
    scrub.setBufferedEnd(5'000);
    EXPECT_DOUBLE_EQ(scrub.buffered(), 0.5);
}

/// Delivers the changes a test asks for, as the documents service would.
struct FakeDocuments : IDocumentWatcher {
    OnChange onChange;
    std::string watched;
    int watches = 0;
    std::weak_ptr<void> handle;
    std::shared_ptr<void> watch(const std::string &collection, const std::string &id, OnChange change) override
    {
        watched = collection + "/" + id;
        ++watches;
        onChange = std::move(change);
        auto h = std::make_shared<int>(0);
        handle = h;
        return h;
    }
    void deliver(bool exists, const Json &data) { onChange(exists, data); }
};

struct ProcessingFixture : ::testing::Test {
    FakeDocuments documents;
    VideoProcessingStatusViewModel status;
    int ready = 0;
    void SetUp() override
    {
        status.setVideoId("vid");
        QObject::connect(&status, &VideoProcessingStatusViewModel::ready, [this] { ++ready; });
        status.start(documents);
    }
};

TEST_F(ProcessingFixture, CallsReadyOnceWhenTheDocumentSaysReady)
{
    EXPECT_EQ(documents.watched, "VideoProcessingStatus/vid");
    documents.deliver(true, Json{{"status", "ready"}});
    documents.deliver(true, Json{{"status", "ready"}});
    EXPECT_EQ(ready, 1);
    EXPECT_FALSE(status.listening());
    test_support::drainEvents();
    EXPECT_TRUE(documents.handle.expired());
}

TEST_F(ProcessingFixture, KeepsListeningThroughUnknownOrAbsentStatuses)
{
    documents.deliver(true, Json::object());
    documents.deliver(true, Json{{"status", "uploading"}});
    documents.deliver(true, Json{{"status", nullptr}});
    EXPECT_TRUE(status.listening());
    EXPECT_EQ(status.status(), "processing");
    EXPECT_FALSE(status.documentMissing());
    documents.deliver(true, Json{{"status", "failed"}});
    EXPECT_TRUE(status.failed());
    documents.deliver(true, Json{{"status", "ready"}});
    EXPECT_EQ(ready, 0) << "changes after a failure are not followed";
    status.tryPlayingAnyway();
    status.tryPlayingAnyway();
    EXPECT_EQ(ready, 2);
}

TEST_F(ProcessingFixture, AMissingDocumentOffersToPlayAnywayAndStops)
{
    documents.deliver(false, Json());
    EXPECT_TRUE(status.documentMissing());
    EXPECT_FALSE(status.listening());
    documents.deliver(true, Json{{"status", "ready"}});
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(documents.watches, 1);
}

struct FakeStorage : IStorageDownloadUrls {
    std::vector<std::pair<std::string, std::shared_ptr<QPromise<std::string>>>> asked;
    QFuture<std::string> downloadUrl(const std::string &storageUrl) override
    {
        auto promise = std::make_shared<QPromise<std::string>>();
        promise->start();
        asked.emplace_back(storageUrl, promise);
        return promise->future();
    }
    void answer(size_t i, const std::string &url)
    {
        asked[i].second->addResult(url);
        asked[i].second->finish();
    }
    void fail(size_t i)
    {
        asked[i].second->setException(std::make_exception_ptr(std::runtime_error("object-not-found")));
        asked[i].second->finish();
    }
};

TEST(MistakeFrameImage, ResolvesHidesOnFailureAndDropsALateAnswerForAnOldAddress)
{
    FakeStorage storage;
    MistakeFrameImageViewModel frame;
    frame.setStorageUrl("gs://bucket/a.png");
    frame.start(storage);
    EXPECT_FALSE(frame.resolved());
    frame.setStorageUrl("gs://bucket/b.png");
    storage.answer(1, "http://127.0.0.1/b.png");
    storage.answer(0, "http://127.0.0.1/a.png");
    test_support::drainEvents();
    EXPECT_EQ(frame.downloadUrl(), QUrl("http://127.0.0.1/b.png"));
    frame.setStorageUrl("gs://bucket/gone.png");
    EXPECT_FALSE(frame.resolved());
    storage.fail(2);
    test_support::drainEvents();
    EXPECT_TRUE(frame.failed());
}

TEST(LinkOpener, OpensOnlyWebAndMailAddresses)
{
    KitServices services{nullptr};
    std::vector<QString> launched;
    services.setLauncher([&launched](const QString &a) { launched.push_back(a); });
    EXPECT_TRUE(services.openLink("https://www.youtube.com/watch?v=abc"));
    EXPECT_TRUE(services.openLink("mailto:coach@example.org"));
    EXPECT_FALSE(services.openLink("file:///etc/passwd"));
    EXPECT_FALSE(services.openLink("javascript:alert(1)"));
    EXPECT_FALSE(services.openLink("https://"));
    EXPECT_FALSE(services.openLink("custom-scheme://run"));
    EXPECT_EQ(launched.size(), 2U);
    EXPECT_EQ(services.refusedLink(), "custom-scheme://run");
}

} // namespace
} // namespace movara
