#include "blocs/launch-url.h"

#include <gtest/gtest.h>

#include <vector>

using namespace movara;

namespace {

struct LinkCase {
    const char *address;
    bool opened;
};
class LaunchUrl : public ::testing::TestWithParam<LinkCase> {};
TEST_P(LaunchUrl, OpensOnlyWebAndMailAddresses)
{
    std::vector<QUrl> opened;
    const UrlOpener previous = setUrlOpener([&opened](const QUrl &url) {
        opened.push_back(url);
        return true;
    });
    launchURL(GetParam().address).waitForFinished();
    setUrlOpener(previous);
    EXPECT_EQ(opened.size(), GetParam().opened ? 1u : 0u) << GetParam().address;
}
INSTANTIATE_TEST_SUITE_P(, LaunchUrl,
                         ::testing::Values(LinkCase{"https://movara.app/help", true}, LinkCase{"HTTP://example.com", true},
                                           LinkCase{"mailto:support@movara.app", true}, LinkCase{"file:///etc/passwd", false},
                                           LinkCase{"javascript:alert(1)", false}, LinkCase{"ssh://host", false},
                                           LinkCase{"movara://open", false}, LinkCase{"https://", false},
                                           LinkCase{"/relative/path", false}, LinkCase{"", false}));

TEST(LocalAssets, OnlyPackagedPaths)
{
    EXPECT_TRUE(isLocalAsset("assets/images/logo.png"));
    EXPECT_FALSE(isLocalAsset("https://cdn/assets/logo.png"));
    EXPECT_FALSE(isLocalAsset("/assets/logo.png"));
}

} // namespace
