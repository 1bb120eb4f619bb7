// A new athlete's home and profile as they follow the account: the week's workouts counted on home after a
// finished workout and again after signing out and in, the profile's way into the community, both pages in
// a wide and a narrow window and in German.
#include "road-steps.h"
#include "statistics-road-steps.h"

#include <gtest/gtest.h>

using namespace movara::test_support;

// Named, not anonymous: the tests are compiled in batches of several files.
namespace home_profile_road {

/// The home's count of the workouts of the last seven days; empty without the card.
QString lastSevenDays(RoadDriver &app)
{
    QQuickItem *item = app.find("lastSevenDaysItem");
    QQuickItem *value = item ? app.findAll("streakValue", item).value(0) : nullptr;
    return value ? value->property("text").toString() : QString();
}

void settleWalk(RoadDriver &app, int ms = 1200)
{
    app.waitUntil([] { return false; }, ms);
}

/// Both window sizes of the page on view, each as its screenshot.
void shootBothSizes(RoadDriver &app, const QString &name)
{
    ASSERT_TRUE(app.resize(1280, 800));
    settleWalk(app);
    app.screenshot(name + "-1280");
    ASSERT_TRUE(app.resize(560, 900));
    settleWalk(app);
    app.screenshot(name + "-560");
    ASSERT_TRUE(app.resize(1280, 800));
    settleWalk(app, 600);
}

} // namespace home_profile_road

using namespace home_profile_road;

TEST(Road, AnAthletesHomeAndProfileFollowTheAccountThroughASignOut)
{
    FreshInstall install;
    RoadDriver app;
    ASSERT_TRUE(app.resize(1280, 800));
    std::string failure;
    const QString email = QStringLiteral("home-walk@example.com");
    ASSERT_TRUE(signUpAndJoin(app, email, failure)) << failure;
    ASSERT_TRUE(app.waitFor("homePage")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitUntil([&app] { return lastSevenDays(app) == "0"; })) << lastSevenDays(app).toStdString();
    shootBothSizes(app, "home-01-new");

    // One finished workout counts in the week's workouts at once.
    ASSERT_TRUE(startSupersetsWorkout(app, failure)) << failure;
    ASSERT_TRUE(logSet(app, kSupersetPressPage, 0, "10", "22.5", failure)) << failure;
    ASSERT_TRUE(finishWorkout(app, failure)) << failure;
    ASSERT_TRUE(leaveLog(app, failure)) << failure;
    ASSERT_TRUE(app.clickNamed("largeTab0"));
    EXPECT_TRUE(app.waitUntil([&app] { return lastSevenDays(app) == "1"; }, 20000)) << lastSevenDays(app).toStdString();
    shootBothSizes(app, "home-02-after-workout");

    // The profile: the way into the community, which has no tab.
    ASSERT_TRUE(app.clickNamed("largeTab3"));
    QQuickItem *community = app.waitFor("communityCard");
    ASSERT_TRUE(community && community->isVisible()) << app.shownNames().toStdString();
    shootBothSizes(app, "profile-01-athlete");
    ASSERT_TRUE(app.click(community));
    ASSERT_TRUE(app.waitFor("communityPage")) << app.shownNames().toStdString();
    settleWalk(app);
    app.screenshot("profile-02-community");
    // It opens inside the shell over the profile, whose tab brings the profile back.
    ASSERT_TRUE(app.clickNamed("largeTab3"));
    ASSERT_TRUE(app.waitUntil([&app] { return !app.find("communityPage"); })) << app.shownNames().toStdString();

    // Signed out and in again, home counts the account's workout without leaving the page first.
    ASSERT_TRUE(signOut(app, failure)) << failure;
    ASSERT_TRUE(signIn(app, email, kRoadPassword, failure)) << failure;
    EXPECT_TRUE(app.waitUntil([&app] { return lastSevenDays(app) == "1"; }, 20000))
        << "the week's workouts after signing in again: " << lastSevenDays(app).toStdString();
    settleWalk(app);
    app.screenshot("home-03-signed-in-again-1280");

    // In German, both pages at both sizes.
    ASSERT_TRUE(app.clickNamed("largeTab3"));
    ASSERT_TRUE(app.clickNamed("profileMenuButton"));
    ASSERT_TRUE(app.clickNamed("profileMenuItem_settings"));
    ASSERT_TRUE(app.waitFor("appSettingsPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(chooseInRow(app, "languageRow", QStringLiteral("German"), QStringLiteral("Deutsch")));
    ASSERT_TRUE(app.clickNamed("settingsBack"));
    ASSERT_TRUE(app.waitFor("communityCard")) << app.shownNames().toStdString();
    shootBothSizes(app, "profile-03-de");
    ASSERT_TRUE(app.clickNamed("largeTab0"));
    ASSERT_TRUE(app.waitFor("homePage")) << app.shownNames().toStdString();
    shootBothSizes(app, "home-04-de");
}
