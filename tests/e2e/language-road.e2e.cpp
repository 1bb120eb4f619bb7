// A new user switches the App to German or French in the settings and sees the pages change at once: the
// settings page itself, the tab bar, the home page, a routine page and a running workout in a wide and a
// narrow window, without a restart.
#include "road-steps.h"

#include <gtest/gtest.h>

using namespace movara::test_support;

// Named, not anonymous: the tests are compiled in batches of several files.
namespace language_road {

struct Language {
    const char *entry;    ///< the language row's entry, as the English page names it
    const char *named;    ///< the entry once chosen, in the language's own words
    const char *settings; ///< the settings page's title in the language
    const char *home;     ///< the home tab's label in the language
    const char *start;    ///< the routine page's start button in the language
    const char *suffix;   ///< of the screenshots
};

void walkIn(const Language &language)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, QStringLiteral("road-%1@example.com").arg(language.suffix), failure)) << failure;
    ASSERT_TRUE(app.clickNamed("largeTab3"));
    ASSERT_TRUE(app.clickNamed("profileMenuButton"));
    ASSERT_TRUE(app.clickNamed("profileMenuItem_settings"));
    ASSERT_TRUE(app.waitFor("appSettingsPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(chooseInRow(app, "languageRow", QString::fromUtf8(language.entry), QString::fromUtf8(language.named)));
    EXPECT_TRUE(app.waitForText(QString::fromUtf8(language.settings))) << app.shownNames().toStdString();
    app.screenshot(QStringLiteral("settings-%1").arg(language.suffix));
    ASSERT_TRUE(app.clickNamed("settingsBack"));

    ASSERT_TRUE(app.clickNamed("largeTab0"));
    ASSERT_TRUE(app.waitFor("homePage"));
    EXPECT_TRUE(app.waitForText(QString::fromUtf8(language.home))) << app.shownNames().toStdString();
    app.waitUntil([] { return false; }, 1500);
    app.screenshot(QStringLiteral("home-%1").arg(language.suffix));

    ASSERT_TRUE(openSupersetsRoutine(app, failure)) << failure;
    EXPECT_TRUE(app.waitForText(QString::fromUtf8(language.start))) << app.shownNames().toStdString();
    app.waitUntil([] { return false; }, 1500);
    app.screenshot(QStringLiteral("routine-%1").arg(language.suffix));
    ASSERT_TRUE(app.clickNamed("startWorkout"));
    ASSERT_TRUE(app.waitFor("workoutPage")) << app.shownNames().toStdString();
    app.waitUntil([] { return false; }, 1500);
    app.screenshot(QStringLiteral("workout-%1").arg(language.suffix));
    app.window().resize(800, 1000);
    ASSERT_TRUE(app.waitFor("workoutPortraitLayout")) << app.shownNames().toStdString();
    app.screenshot(QStringLiteral("workout-800-%1").arg(language.suffix));
}

TEST(Road, TheAppSpeaksGermanOnceChosenInTheSettings)
{
    walkIn({"German", "Deutsch", "Einstellungen", "Startseite", "Workout starten", "de"});
}

TEST(Road, TheAppSpeaksFrenchOnceChosenInTheSettings)
{
    walkIn({"French", "Français", "Paramètres", "Accueil", "Commencer l'Entraînement", "fr"});
}

} // namespace language_road
