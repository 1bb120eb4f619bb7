#include "components/shared/app-bar/app-bar.state.h"

#include "components/shared/theme.singleton.h"
#include "i18n/locale-settings.h"
#include "support/event-loop.h"
#include "utils/app-themes.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace movara {
namespace {

AppTheme themeWith(std::optional<std::string> logo, std::optional<std::string> logoDark)
{
    AppTheme theme = themes::movara();
    theme.displayName = "Movara";
    theme.icon = "assets/icons/movara-icon.png";
    theme.logo = std::move(logo);
    theme.logoDark = std::move(logoDark);
    return theme;
}

struct LogoCase {
    const char *tag;
    std::optional<std::string> logo;
    std::optional<std::string> logoDark;
    bool dark;
    bool forceDark;
    std::optional<std::string> expected;
};

class BrandingLogo : public ::testing::TestWithParam<LogoCase> {};

TEST_P(BrandingLogo, PicksTheLogoForTheSurface)
{
    const LogoCase &row = GetParam();
    EXPECT_EQ(brandingLogo(themeWith(row.logo, row.logoDark), row.dark, row.forceDark), row.expected);
}

INSTANTIATE_TEST_SUITE_P(, BrandingLogo,
                         ::testing::Values(LogoCase{"none", std::nullopt, "d.png", true, true, std::nullopt},
                                           LogoCase{"light", "l.png", "d.png", false, false, "l.png"},
                                           LogoCase{"dark", "l.png", "d.png", true, false, "d.png"},
                                           LogoCase{"forced", "l.png", "d.png", false, true, "d.png"},
                                           LogoCase{"darkWithoutDarkLogo", "l.png", std::nullopt, true, false, "l.png"},
                                           LogoCase{"forcedWithoutDarkLogo", "l.png", std::nullopt, false, true, "l.png"}),
                         [](const auto &info) { return std::string(info.param.tag); });

TEST(AppBarState, PackagedImagesComeFromTheResourcesAndOthersFromTheWeb)
{
    EXPECT_EQ(brandingImageUrl("assets/icons/holmgard/icon.png"), QUrl("qrc:/assets/icons/holmgard/icon.png"));
    EXPECT_EQ(brandingImageUrl("https://cdn.example/logo.png"), QUrl("https://cdn.example/logo.png"));
    EXPECT_EQ(AppBarState::brandingNameSize(QVariant()), 30);
    EXPECT_EQ(AppBarState::brandingNameSize(50), 20);
    EXPECT_FALSE(AppBarState::usesLargeTabBar(991));
    EXPECT_TRUE(AppBarState::usesLargeTabBar(992));
}

TEST(AppBarState, TitlesItsTabsInTheLanguageChosen)
{
    AppBarState state(nullptr);
    QSignalSpy tabs(&state, &AppBarState::tabsChanged);
    ASSERT_TRUE(test_support::waitFor(LocaleSettings::instance().switchLocale(AppLocale::de)));
    EXPECT_GE(tabs.count(), 1) << "the tabs are told to read their titles again";
    EXPECT_EQ(state.tabTitles().value(1), "Fortschritt");
    const int before = tabs.count();
    ASSERT_TRUE(test_support::waitFor(LocaleSettings::instance().switchLocale(AppLocale::en)));
    EXPECT_GT(tabs.count(), before);
    EXPECT_EQ(state.tabTitles().value(1), "Progress");
}

TEST(AppBarState, TheConversationsButtonLeadsNowhereWhileTheyAreOnTop)
{
    AppBarState state(nullptr);
    bool shown = false;
    int opened = 0;
    state.setServices(AppBarState::Services{
        .organizationName = {},
        .isCoach = {},
        .isCoachingPlatform = [] { return true; },
        .openDashboard = {},
        .openAllMessages = [&] { ++opened; },
        .allMessagesShown = [&] { return shown; },
        .tabTitles = {},
    });
    state.openAllMessages();
    EXPECT_EQ(opened, 1);
    shown = true;
    EXPECT_TRUE(state.allMessagesShown());
    state.openAllMessages();
    EXPECT_EQ(opened, 1) << "the conversations show already";
}

TEST(AppBarState, FollowsTheThemeTheOrganisationAndTheAccount)
{
    Theme theme(themeWith(std::nullopt, std::nullopt));
    theme.setDark(true);
    AppBarState state(nullptr);
    state.setTheme(&theme);
    std::optional<std::string> organization;
    bool coach = false;
    int dashboards = 0;
    state.setServices(AppBarState::Services{
        .organizationName = [&] { return organization; },
        .isCoach = [&] { return coach; },
        .isCoachingPlatform = [] { return false; },
        .openDashboard = [&] { ++dashboards; },
        .openAllMessages = {},
        .allMessagesShown = {},
        .tabTitles = {},
    });
    EXPECT_FALSE(state.hasLogo());
    EXPECT_EQ(state.appBarName(), "Movara") << "no organisation: the theme's name";
    organization = "Northside Barbell";
    EXPECT_EQ(state.appBarName(), "Northside Barbell");
    EXPECT_TRUE(state.iconIsLocal());

    QSignalSpy branding(&state, &AppBarState::brandingChanged);
    theme.setAppTheme(themeWith("assets/icons/quillon/logo-light.png", std::nullopt));
    EXPECT_GE(branding.count(), 1);
    EXPECT_TRUE(state.hasLogo());
    EXPECT_EQ(state.appBarLogo(), QUrl("qrc:/assets/icons/quillon/logo-light.png")) << "dark, but only a light logo";
    EXPECT_EQ(state.brandingLogo(false), state.appBarLogo());

    EXPECT_FALSE(state.isCoach());
    coach = true;
    EXPECT_TRUE(state.isCoach());
    state.openDashboard();
    EXPECT_EQ(dashboards, 1);

    EXPECT_EQ(state.tabTitles(), QStringList({"Home", "Progress", "Search", "Profile"}));
    QSignalSpy tabs(&state, &AppBarState::activeTabChanged);
    state.selectTab(2);
    state.selectTab(2);
    EXPECT_EQ(state.activeTab(), 2);
    EXPECT_EQ(tabs.count(), 1);

    // A press reaches the shell every time, the active tab's too; only a change of tab is a change.
    QSignalSpy presses(&state, &AppBarState::tabActivated);
    state.activateTab(2);
    state.activateTab(0);
    state.activateTab(-1);
    ASSERT_EQ(presses.count(), 2);
    EXPECT_EQ(presses.at(0).at(0).toInt(), 2);
    EXPECT_EQ(presses.at(1).at(0).toInt(), 0);
    EXPECT_EQ(state.activeTab(), 0);
    EXPECT_EQ(tabs.count(), 2);
}

} // namespace
} // namespace movara
