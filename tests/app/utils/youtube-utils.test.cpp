#include "utils/youtube-utils.h"

#include <gtest/gtest.h>

namespace movara {
namespace {

struct IdCase {
    const char *address;
    std::optional<std::string> id;
};

class YoutubeVideoId : public testing::TestWithParam<IdCase> {};

TEST_P(YoutubeVideoId, IsReadFromTheSitesAddressForms)
{
    EXPECT_EQ(extractYoutubeVideoId(GetParam().address), GetParam().id) << GetParam().address;
}

INSTANTIATE_TEST_SUITE_P(
    , YoutubeVideoId,
    testing::Values(IdCase{"https://www.youtube.com/watch?v=abc&t=10", "abc"},
                    IdCase{"https://youtube.com/watch?v=dQw4w9WgXcQ", "dQw4w9WgXcQ"},
                    IdCase{"https://m.youtube.com/watch?v=abc", "abc"},
                    IdCase{"https://WWW.YouTube.com/watch?v=abc", "abc"},
                    IdCase{"https://www.youtube.com/watch?t=10", std::nullopt},
                    IdCase{"https://www.youtube.com/watch/?v=abc", std::nullopt},
                    IdCase{"https://www.youtube.com/shorts/abc", "abc"},
                    IdCase{"https://www.youtube.com/embed/abc", "abc"},
                    IdCase{"https://youtu.be/abc", "abc"},
                    IdCase{"https://youtu.be/abc?si=x", "abc"},
                    IdCase{"https://youtu.be/", std::nullopt},
                    IdCase{"  https://youtu.be/abc  ", "abc"},
                    IdCase{"youtube.com/watch?v=abc", std::nullopt},
                    IdCase{"https://vimeo.com/watch?v=abc", std::nullopt},
                    IdCase{"https://notyoutube.com/watch?v=abc", std::nullopt},
                    IdCase{"not an address at all", std::nullopt},
                    // Ids that would change the thumbnail or watch address they are put into are refused.
                    IdCase{"https://www.youtube.com/watch?v=..%2F..%2Fother", std::nullopt},
                    IdCase{"https://www.youtube.com/watch?v=a%23b", std::nullopt},
                    IdCase{"https://youtu.be/a%3Fb", std::nullopt}));

TEST(YoutubeHosts, AreConfiguration)
{
    const YoutubeHosts hosts{"video.example", "v.example"};
    EXPECT_EQ(extractYoutubeVideoId("https://www.video.example/watch?v=abc", hosts), "abc");
    EXPECT_EQ(extractYoutubeVideoId("https://v.example/abc", hosts), "abc");
    EXPECT_EQ(extractYoutubeVideoId("https://youtu.be/abc", hosts), std::nullopt);
    EXPECT_EQ(youtubeWatchUrl("abc", hosts), "https://www.video.example/watch?v=abc");
}

} // namespace
} // namespace movara
