#include "components/shared/media/media-rules.h"
#include "components/shared/media/video-rules.h"

#include <gtest/gtest.h>

namespace movara {
namespace {

constexpr const char *kPullZone = "b-cdn.net";
const std::string kVideoId = "0a1b2c3d-4e5f-6789-abcd-ef0123456789";

TEST(BunnyCdnVideoId, IsTheThirtySixCharacterPathStartOnAPullZoneHost)
{
    EXPECT_EQ(video::extractBunnyCdnVideoId("https://vz-1.b-cdn.net/" + kVideoId + "/playlist.m3u8", kPullZone), kVideoId);
    EXPECT_EQ(video::extractBunnyCdnVideoId("https://vz-1.b-cdn.net/" + kVideoId + "/play_720p.mp4", kPullZone), kVideoId);
    std::string upper = kVideoId;
    upper[1] = 'A';
    EXPECT_EQ(video::extractBunnyCdnVideoId("https://vz-1.b-cdn.net/" + upper + "/playlist.m3u8", kPullZone), std::nullopt);
    EXPECT_EQ(video::extractBunnyCdnVideoId("https://vz-1.b-cdn.net/" + kVideoId.substr(1) + "/playlist.m3u8", kPullZone),
              std::nullopt);
    EXPECT_EQ(video::extractBunnyCdnVideoId("https://vz-1.b-cdn.net/" + kVideoId + "a/playlist.m3u8", kPullZone),
              std::nullopt);
    EXPECT_EQ(video::extractBunnyCdnVideoId("https://vz-1.b-cdn.net/" + kVideoId, kPullZone), std::nullopt);
    EXPECT_EQ(video::extractBunnyCdnVideoId("/home/me/" + kVideoId + "/clip.mp4", kPullZone), std::nullopt);
    EXPECT_EQ(video::extractBunnyCdnVideoId("https://vz-1.b-cdn.net/" + kVideoId + "/x", ""), std::nullopt);
}

TEST(VideoRetry, WaitsNothingFirstThenDoublesUpToThirtySeconds)
{
    std::vector<int> delays;
    for (int attempt = 0; attempt < 8; ++attempt)
        delays.push_back(video::retryDelaySeconds(attempt));
    EXPECT_EQ(delays, (std::vector<int>{0, 2, 4, 8, 16, 30, 30, 30}));
    EXPECT_EQ(video::retryDelaySeconds(100), 30);
}

struct DurationCase {
    int64_t ms;
    const char *text;
};
class VideoDurationText : public testing::TestWithParam<DurationCase> {};
TEST_P(VideoDurationText, PadsMinutesAndSecondsAndShowsHoursUnpadded)
{
    EXPECT_EQ(video::formatDuration(GetParam().ms), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(, VideoDurationText,
                         testing::Values(DurationCase{0, "00:00"}, DurationCase{425'000, "07:05"},
                                         DurationCase{95'000, "01:35"}, DurationCase{3'599'000, "59:59"},
                                         DurationCase{3'599'999, "59:59"}, DurationCase{3'600'000, "1:00:00"},
                                         DurationCase{3'729'000, "1:02:09"}, DurationCase{43'200'000, "12:00:00"},
                                         DurationCase{-5, "00:00"}));

TEST(VideoFrameStep, StaysWithinTheVideo)
{
    EXPECT_EQ(video::frameStepTarget(10, 95'000, -1), 0);
    EXPECT_EQ(video::frameStepTarget(94'980, 95'000, 1), 95'000);
    EXPECT_EQ(video::frameStepTarget(1'000, 95'000, 1), 1'033);
    EXPECT_EQ(video::frameStepTarget(1'000, 95'000, -1), 967);
}

TEST(ScrubArithmetic, TheBufferedEndIsTheLastRangesEndAndTheWholeVideoOnlyWithoutRanges)
{
    // A player that reports its ranges shows what it has, partly buffered or not yet full.
    EXPECT_EQ(video::lastBufferedEnd(400, 0.2, 1'000), 400);
    EXPECT_EQ(video::lastBufferedEnd(400, 1, 1'000), 400);
    // One that reports none has everything once its buffer is full, and nothing before.
    EXPECT_EQ(video::lastBufferedEnd(std::nullopt, 1, 1'000), 1'000);
    EXPECT_EQ(video::lastBufferedEnd(std::nullopt, 0.6, 1'000), std::nullopt);
    EXPECT_EQ(video::lastBufferedEnd(std::nullopt, 1, 0), std::nullopt);
}

TEST(ScrubArithmetic, ClampsFractionsAndWaitsForADuration)
{
    EXPECT_EQ(video::playedFraction(500, 0), 0);
    EXPECT_DOUBLE_EQ(video::playedFraction(500, 1'000), 0.5);
    EXPECT_DOUBLE_EQ(video::playedFraction(1'500, 1'000), 1);
    EXPECT_EQ(video::bufferedFraction(std::nullopt, 1'000), 0);
    EXPECT_EQ(video::bufferedFraction(400, 0), 0);
    EXPECT_DOUBLE_EQ(video::bufferedFraction(400, 1'000), 0.4);
    EXPECT_EQ(video::seekTargetForFraction(1.5, 2'000), 2'000);
    EXPECT_EQ(video::seekTargetForFraction(-0.2, 2'000), 0);
    EXPECT_EQ(video::seekTargetForFraction(0.25, 2'000), 500);
    // Without a known duration a tap seeks to the start.
    EXPECT_EQ(video::seekTargetForFraction(0.7, 0), 0);
}

TEST(ScrubArithmetic, ThickensWhileDraggedAndKeepsTheHandleInside)
{
    const auto idle = video::trackGeometry(0, 200, false);
    EXPECT_EQ(idle.trackHeight, 3);
    EXPECT_EQ(idle.handleRadius, 6);
    EXPECT_EQ(idle.handleX, 6);
    const auto dragged = video::trackGeometry(1, 200, true);
    EXPECT_EQ(dragged.trackHeight, 5);
    EXPECT_EQ(dragged.handleRadius, 8);
    EXPECT_EQ(dragged.handleX, 192);
    EXPECT_EQ(video::trackGeometry(0.5, 200, false).handleX, 100);
}

struct ViewCase {
    const char *name;
    media::MediaItemInput input;
    bool dataSave;
    bool mobile;
    media::MediaView view;
};
class MediaItemView : public testing::TestWithParam<ViewCase> {};
TEST_P(MediaItemView, FollowsSourceDataSaveAndType)
{
    EXPECT_EQ(media::mediaView(GetParam().input, GetParam().dataSave, GetParam().mobile), GetParam().view);
}
using media::MediaView;
INSTANTIATE_TEST_SUITE_P(
    , MediaItemView,
    testing::Values(
        ViewCase{"emptyUrl", {"", "image"}, false, false, MediaView::noSource},
        ViewCase{"emptyType", {"https://x/a.jpg", ""}, false, false, MediaView::noSource},
        ViewCase{"emptyYoutube", {"", "youtube"}, true, true, MediaView::noSource},
        ViewCase{"dataSaveOnMobile", {"https://x/a.mp4", "video"}, true, true, MediaView::dataSave},
        ViewCase{"dataSaveOnWifi", {"https://x/a.mp4", "video"}, true, false, MediaView::plainVideo},
        ViewCase{"mobileWithoutDataSave", {"https://x/a.jpg", "image"}, false, true, MediaView::image},
        ViewCase{"localImage", {"/tmp/a.png", "image", false, false, true}, false, false, MediaView::localImage},
        ViewCase{"placeholderOnly", {"https://x/a.mp4", "video", true, true}, false, false, MediaView::videoPlaceholder},
        ViewCase{"controls", {"/v/a.mp4", "video", true, false, true}, false, false, MediaView::controlsVideo},
        ViewCase{"youtube", {"https://youtu.be/abc", "youtube"}, false, false, MediaView::youtube},
        ViewCase{"youtubeWithoutId", {"https://youtube.com/about", "youtube"}, false, false, MediaView::youtubeError},
        ViewCase{"audio", {"https://x/a.mp3", "audio"}, false, false, MediaView::unsupported}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MediaItemNoSourceText, ScalesBetweenThreeQuartersAndFull)
{
    EXPECT_DOUBLE_EQ(media::noSourceTextScale(200), 0.75);
    EXPECT_DOUBLE_EQ(media::noSourceTextScale(250), 0.75);
    EXPECT_DOUBLE_EQ(media::noSourceTextScale(280), 0.9);
    EXPECT_DOUBLE_EQ(media::noSourceTextScale(400), 1.0);
    EXPECT_EQ(media::unsupportedMediaTypeError("audio"), "Unsupported Media Type audio");
}

} // namespace
} // namespace movara
