#include "api/attachment-url-resolver.h"
#include "components/shared/media/signed-storage-download-urls.h"
#include "embedding/standard-method-codec.h"
#include "support/event-loop.h"
#include "support/future-results.h"

#include <QPromise>

#include <gtest/gtest.h>

#include <memory>

using namespace movara;
using movara::test_support::drainEvents;
using movara::test_support::settled;

namespace {

/// Fetches that the test settles by hand, on a clock the test moves.
class AttachmentUrlResolverTest : public ::testing::Test {
protected:
    struct Fetch {
        std::string subject;
        std::shared_ptr<QPromise<SignedUrlResponse>> promise;
    };
    std::vector<Fetch> fetches;
    QDateTime now = QDateTime::fromSecsSinceEpoch(1'700'000'000);

    AttachmentUrlResolver resolver{
        [this](const std::string &videoId, PlaybackKind kind, int ttl) {
            EXPECT_EQ(ttl, 3600);
            return pending(videoId + "|" + wireText(kind));
        },
        [this](const std::string &docPath, int ttl) {
            EXPECT_EQ(ttl, 3600);
            return pending(docPath);
        },
        [this]() { return now; },
        [this](const std::string &storagePath, int ttl) {
            EXPECT_EQ(ttl, 3600);
            return pending("storage:" + storagePath);
        }};

    QFuture<SignedUrlResponse> pending(const std::string &subject)
    {
        auto promise = std::make_shared<QPromise<SignedUrlResponse>>();
        promise->start();
        fetches.push_back({subject, promise});
        return promise->future();
    }
    void answer(size_t index, const std::string &url, int secondsValid)
    {
        fetches.at(index).promise->addResult(SignedUrlResponse{url, now.addSecs(secondsValid)});
        fetches.at(index).promise->finish();
        drainEvents();
    }
    void fail(size_t index, const std::string &code)
    {
        fetches.at(index).promise->setException(std::make_exception_ptr(embedding::PlatformException(code, "no")));
        fetches.at(index).promise->finish();
        drainEvents();
    }
    static FileAttachment privateVideo(const std::string &videoId)
    {
        FileAttachment attachment;
        attachment.videoId = videoId;
        attachment.requiresAuth = true;
        attachment.fileUrl = "https://cdn/public.m3u8";
        return attachment;
    }
};

TEST_F(AttachmentUrlResolverTest, PublicAttachmentsNeverReachTheServer)
{
    FileAttachment video;
    video.videoId = "v1";
    video.fileUrl = "https://cdn/v1/playlist.m3u8";
    video.thumbnailUrl = "https://cdn/v1/thumbnail.jpg";
    EXPECT_EQ(settled(resolver.resolvePlaybackUrl(video)), video.fileUrl);
    EXPECT_EQ(settled(resolver.resolveDownloadUrl(video)), video.fileUrl);
    EXPECT_EQ(settled(resolver.resolveThumbnailUrl(video)), video.thumbnailUrl);
    FileAttachment noVideoId;
    noVideoId.requiresAuth = true;
    EXPECT_EQ(settled(resolver.resolvePlaybackUrl(noVideoId)), std::nullopt);
    FileAttachment image;
    image.requiresAuth = true;
    image.fileUrl = "https://cdn/image.jpg";
    EXPECT_EQ(settled(resolver.resolveImageUrl(image)), image.fileUrl) << "no document path";
    EXPECT_TRUE(fetches.empty());
}

TEST_F(AttachmentUrlResolverTest, MergesSimultaneousRequestsAndKeepsAddressesUntil30SecondsBeforeExpiry)
{
    const auto first = resolver.resolvePlaybackUrl(privateVideo("v1"));
    const auto second = resolver.resolvePlaybackUrl(privateVideo("v1"));
    const auto download = resolver.resolveDownloadUrl(privateVideo("v1"));
    ASSERT_EQ(fetches.size(), 2u) << "one call per kind";
    EXPECT_EQ(fetches[0].subject, "v1|hls");
    EXPECT_EQ(fetches[1].subject, "v1|mp4_720p");
    answer(0, "https://signed/hls", 3600);
    EXPECT_EQ(settled(first), "https://signed/hls");
    EXPECT_EQ(settled(second), "https://signed/hls");

    now = now.addSecs(3600 - 31);
    EXPECT_EQ(settled(resolver.resolvePlaybackUrl(privateVideo("v1"))), "https://signed/hls") << "31 s left";
    EXPECT_EQ(fetches.size(), 2u);
    now = now.addSecs(1);
    const auto refreshed = resolver.resolvePlaybackUrl(privateVideo("v1"));
    ASSERT_EQ(fetches.size(), 3u) << "30 s left is fetched again";
    answer(2, "https://signed/hls2", 3600);
    EXPECT_EQ(settled(refreshed), "https://signed/hls2");
    answer(1, "https://signed/mp4", 3600);
    EXPECT_EQ(settled(download), "https://signed/mp4");
}

TEST_F(AttachmentUrlResolverTest, RemembersNotFoundForTenMinutesAndPassesOtherFailuresOn)
{
    const auto missing = resolver.resolvePlaybackUrl(privateVideo("gone"));
    fail(0, "not-found");
    EXPECT_EQ(settled(missing), std::nullopt);
    now = now.addSecs(599);
    EXPECT_EQ(settled(resolver.resolvePlaybackUrl(privateVideo("gone"))), std::nullopt);
    EXPECT_EQ(fetches.size(), 1u);
    now = now.addSecs(1);
    const auto again = resolver.resolvePlaybackUrl(privateVideo("gone"));
    ASSERT_EQ(fetches.size(), 2u) << "asked again after 600 s";

    fail(1, "permission-denied");
    const auto failure = movara::test_support::failureOf<embedding::PlatformException>(again);
    EXPECT_EQ(failure.code(), "permission-denied");
    resolver.resolvePlaybackUrl(privateVideo("gone"));
    EXPECT_EQ(fetches.size(), 3u) << "other failures are not remembered";

    FileAttachment image;
    image.requiresAuth = true;
    image.docPath = "ProgressMedia/p1";
    const auto first = resolver.resolveImageUrl(image);
    const auto second = resolver.resolveImageUrl(image);
    ASSERT_EQ(fetches.size(), 4u);
    EXPECT_EQ(fetches[3].subject, "ProgressMedia/p1");
    fail(3, "not-found");
    EXPECT_EQ(settled(first), std::nullopt);
    EXPECT_EQ(settled(second), std::nullopt);
}

TEST_F(AttachmentUrlResolverTest, InvalidateDropsEveryKindOfOneVideoIncludingNotFound)
{
    resolver.resolvePlaybackUrl(privateVideo("v1"));
    resolver.resolveThumbnailUrl(privateVideo("v1"));
    resolver.resolveDownloadUrl(privateVideo("v1"));
    resolver.resolvePlaybackUrl(privateVideo("v10"));
    answer(0, "a", 3600);
    answer(1, "b", 3600);
    fail(2, "not-found");
    answer(3, "c", 3600);
    resolver.invalidate("v1");
    resolver.resolvePlaybackUrl(privateVideo("v1"));
    resolver.resolveThumbnailUrl(privateVideo("v1"));
    resolver.resolveDownloadUrl(privateVideo("v1"));
    EXPECT_EQ(settled(resolver.resolvePlaybackUrl(privateVideo("v10"))), "c") << "another video whose id starts alike";
    EXPECT_EQ(fetches.size(), 7u);
}

TEST_F(AttachmentUrlResolverTest, AStoredFilesDownloadAddressIsAskedOnceAndItsFailuresReachTheCaller)
{
    SignedStorageDownloadUrls storage(resolver);
    const std::string frame = "progress-media/lea/top.png";
    const auto first = storage.downloadUrl(frame);
    const auto second = storage.downloadUrl(frame);
    ASSERT_EQ(fetches.size(), 1u) << "simultaneous requests share one call";
    EXPECT_EQ(fetches[0].subject, "storage:" + frame);
    answer(0, "https://signed/top.png", 3600);
    EXPECT_EQ(settled(first), "https://signed/top.png");
    EXPECT_EQ(settled(second), "https://signed/top.png");
    now = now.addSecs(600);
    EXPECT_EQ(settled(storage.downloadUrl(frame)), "https://signed/top.png");
    EXPECT_EQ(fetches.size(), 1u) << "kept while it is valid";

    const auto unavailable = storage.downloadUrl("progress-media/lea/bottom.png");
    fail(1, "unavailable");
    EXPECT_EQ(movara::test_support::failureOf<embedding::PlatformException>(unavailable).code(), "unavailable");
    const auto missing = storage.downloadUrl("progress-media/max/top.png");
    fail(2, "not-found");
    EXPECT_STREQ(movara::test_support::failureOf<std::runtime_error>(missing).what(),
                 "No stored file at progress-media/max/top.png")
        << "no address is a failure, not an empty one";
    EXPECT_THROW(settled(storage.downloadUrl("progress-media/max/top.png")), std::runtime_error);
    EXPECT_EQ(fetches.size(), 3u) << "a missing file is not asked about again at once";
}

} // namespace
