// A new user switches the App to German or French in the settings and sees the pages change at once: the
// settings page itself, the tab bar, the home page, a routine page and a running workout in a wide and a
// narrow window, without a restart. The language stays after a log-out: the profile, the landing page with
// its sign-up and login forms, and, signed in again as the organisation's coach, the coaching home and the
// workspace's client list, organisation settings, services and landing page editor. A personal program made
// from a finished questionnaire in English is generated anew in the language and opened.
#include "road-steps.h"

#include <QDir>
#include <QFile>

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

/// The account pages' words in a language.
struct AccountWords {
    const char *profile;   ///< the profile page's title
    const char *logout;    ///< the log-out question's confirming button
    const char *login;     ///< the login buttons of the landing page and of its form, in capitals
    const char *organization; ///< the organisation settings page's title
    const char *services;     ///< the services page's title
};

void chooseLanguage(RoadDriver &app, const Language &language)
{
    ASSERT_TRUE(app.clickNamed("largeTab3"));
    ASSERT_TRUE(app.clickNamed("profileMenuButton"));
    ASSERT_TRUE(app.clickNamed("profileMenuItem_settings"));
    ASSERT_TRUE(app.waitFor("appSettingsPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(chooseInRow(app, "languageRow", QString::fromUtf8(language.entry), QString::fromUtf8(language.named)));
    EXPECT_TRUE(app.waitForText(QString::fromUtf8(language.settings))) << app.shownNames().toStdString();
}

void walkIn(const Language &language)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, QStringLiteral("road-%1@example.com").arg(language.suffix), failure)) << failure;
    chooseLanguage(app, language);
    if (testing::Test::HasFatalFailure())
        return;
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
    ASSERT_TRUE(app.resize(800, 1000));
    ASSERT_TRUE(app.waitFor("workoutPortraitLayout")) << app.shownNames().toStdString();
    app.screenshot(QStringLiteral("workout-800-%1").arg(language.suffix));
}

/// The coach workspace's pages beyond its home, each in the language, as a coach who set it up would open them.
void walkCoachWorkspace(RoadDriver &app, const Language &language, const AccountWords &words)
{
    const struct {
        const char *location;
        const char *page;
        const char *words;
        const char *shot;
    } pages[] = {
        {"/coaching/members", "coachUsersPage", nullptr, "coaching-clients"},
        {"/coaching/organization", "organizationEditPage", words.organization, "organization-settings"},
        {"/coaching/services", "coachingServicesPage", words.services, "organization-services"},
        {"/coaching/landing-page", "organizationLandingEditPage", nullptr, "organization-landing-page"},
    };
    for (const auto &page : pages) {
        ASSERT_TRUE(openLocation(app, page.location)) << page.location;
        ASSERT_TRUE(app.waitFor(page.page, {}, 20000)) << app.shownNames().toStdString();
        if (page.words)
            EXPECT_TRUE(app.waitForText(QString::fromUtf8(page.words))) << app.shownNames().toStdString();
        app.waitUntil([] { return false; }, 1500);
        app.screenshot(QStringLiteral("%1-%2").arg(QString::fromUtf8(page.shot), language.suffix));
    }
}

void walkAccountPagesIn(const Language &language, const AccountWords &words)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    const QString email = QStringLiteral("coach-%1@example.com").arg(language.suffix);
    ASSERT_TRUE(signUpAndJoin(app, email, failure)) << failure;
    chooseLanguage(app, language);
    if (testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(app.clickNamed("settingsBack"));
    EXPECT_TRUE(app.waitForText(QString::fromUtf8(words.profile))) << app.shownNames().toStdString();
    app.waitUntil([] { return false; }, 1500);
    app.screenshot(QStringLiteral("profile-%1").arg(language.suffix));

    // The account becomes the organisation's coach, which the next sign-in brings to the workspace.
    ASSERT_TRUE(updateSignedInUser({{"isCoach", true}, {"isAdmin", true}}));
    ASSERT_TRUE(app.clickNamed("profileMenuButton"));
    ASSERT_TRUE(app.clickNamed("profileMenuItem_logout"));
    ASSERT_TRUE(app.clickNamed(QStringLiteral("dialogButton_") + QString::fromUtf8(words.logout))) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("movaraLandingPage", {}, 20000)) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitForText(QString::fromUtf8(words.login))) << app.shownNames().toStdString();
    app.screenshot(QStringLiteral("landing-%1").arg(language.suffix));
    ASSERT_TRUE(app.clickNamed("signUpButton"));
    ASSERT_TRUE(app.waitFor("usernameField")) << app.shownNames().toStdString();
    app.screenshot(QStringLiteral("sign-up-%1").arg(language.suffix));
    ASSERT_TRUE(app.clickNamed("backButton"));
    ASSERT_TRUE(app.clickNamed("loginButton"));
    ASSERT_TRUE(app.waitFor("passwordField")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitForText(QString::fromUtf8(words.login))) << app.shownNames().toStdString();
    app.screenshot(QStringLiteral("sign-in-%1").arg(language.suffix));

    ASSERT_TRUE(app.type(app.find("emailField"), email));
    ASSERT_TRUE(app.type(app.find("passwordField"), kRoadPassword));
    ASSERT_TRUE(app.clickNamed("loginButton"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("coachingNavigationPage") != nullptr; }, 20000))
        << app.shownNames().toStdString();
    ASSERT_TRUE(openLocation(app, "/coaching/home"));
    ASSERT_TRUE(app.waitFor("coachHomePage", {}, 20000)) << app.shownNames().toStdString();
    app.waitUntil([] { return false; }, 2500);
    app.screenshot(QStringLiteral("coaching-home-%1").arg(language.suffix));
    walkCoachWorkspace(app, language, words);
}

/// The words of the personal program page in a language.
struct ProgramWords {
    const char *change;   ///< the button of the diverging-language note
    const char *title;    ///< the page's title
    const char *upcoming; ///< the heading of the upcoming workouts
};

/// A finished questionnaire's answers as the program page stores them: three weekdays, a medium duration,
/// muscle building in a gym.
movara::backend::Json questionnaireAnswers()
{
    const movara::backend::Json gym = {"Barbells", "Squat Rack", "Flat Bench", "Dumbbells", "Pull Up Bar", "Lat Pulldown",
                                       "Seated Row", "Adjustable Cable Tower", "Dip Bar"};
    return {{"schedule", {{"selectedDays", {true, false, true, false, true, false, false}}, {"duration", 2}}},
            {"priorities", {{"goals", {"Build Muscle"}}}},
            {"equipment", {{"equipment", gym}}},
            {"startingWeekday", 0}};
}

/// The program was made in English: its page says so in the language and offers to change it, the generator
/// makes the program anew from the answers, and the page shows it in the language at a wide and a narrow width.
void walkPersonalProgramIn(const Language &language, const ProgramWords &words)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, QStringLiteral("program-%1@example.com").arg(language.suffix), failure)) << failure;
    chooseLanguage(app, language);
    if (testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(app.resize(1280, 900));
    ASSERT_TRUE(storePersonalProgram(questionnaireAnswers()));

    ASSERT_TRUE(openLocation(app, "/schedule/ACADEMY_SCHEDULE_BUILDER_ID"));
    ASSERT_TRUE(app.waitFor("personalProgramPage")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("programTitle", QString::fromUtf8(words.title))) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("statusMessageAction_divergingLanguage", QString::fromUtf8(words.change), 20000))
        << app.shownNames().toStdString();
    app.waitUntil([] { return false; }, 1500);
    app.screenshot(QStringLiteral("program-01-english-program-%1").arg(language.suffix));

    ASSERT_TRUE(app.clickNamed("statusMessageAction_divergingLanguage"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("statusMessage_divergingLanguage") == nullptr; }, 60000))
        << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitForText(QString::fromUtf8(words.upcoming), 20000)) << app.shownNames().toStdString();
    app.waitUntil([] { return false; }, 2500);
    app.screenshot(QStringLiteral("program-02-generated-%1").arg(language.suffix));
    ASSERT_TRUE(app.resize(700, 1000));
    app.waitUntil([] { return false; }, 1500);
    app.screenshot(QStringLiteral("program-03-generated-700-%1").arg(language.suffix));
}

const Language kGerman{"German", "Deutsch", "Einstellungen", "Startseite", "Workout starten", "de"};
const Language kFrench{"French", "Français", "Paramètres", "Accueil", "Commencer l'Entraînement", "fr"};

TEST(Road, TheAppSpeaksGermanOnceChosenInTheSettings)
{
    walkIn(kGerman);
}

TEST(Road, TheAppSpeaksFrenchOnceChosenInTheSettings)
{
    walkIn(kFrench);
}

TEST(Road, TheAccountPagesStayGermanAfterALogOut)
{
    walkAccountPagesIn(kGerman, {"Profil", "Abmelden", "ANMELDEN", "Deine Organisation", "Meine Leistungen & Produkte"});
}

TEST(Road, TheAccountPagesStayFrenchAfterALogOut)
{
    walkAccountPagesIn(kFrench, {"Profil", "Se Déconnecter", "SE CONNECTER", "Ton organisation", "Mes services et produits"});
}

/// The App started again after the language was chosen: its first page is in that language from the start.
void startIn(const char *code, const char *login, const char *signUp)
{
    FreshInstall install;
    // As the settings store the choice.
    const QString preferences = install.filePath("config/Movara/Movara/preferences.json");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(preferences).absolutePath()));
    QFile file(preferences);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(R"({"SELECTED_LOCALE": ")") + code + "\"}");
    file.close();
    RoadDriver app;
    ASSERT_TRUE(app.waitFor("movaraLandingPage", {}, 20000)) << app.shownNames().toStdString();
    // The buttons write their labels in capitals.
    EXPECT_TRUE(app.waitForText(QString::fromUtf8(login), 5000)) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitForText(QString::fromUtf8(signUp), 5000)) << app.shownNames().toStdString();
    app.screenshot(QStringLiteral("landing-after-restart-%1").arg(QString::fromLatin1(code)));
}

TEST(Road, TheLandingPageSpeaksGermanAfterARestart)
{
    startIn("de", "ANMELDEN", "ALS COACH REGISTRIEREN");
}

TEST(Road, TheLandingPageSpeaksFrenchAfterARestart)
{
    startIn("fr", "SE CONNECTER", "S'INSCRIRE EN TANT QUE COACH");
}

TEST(Road, TheGeneratedPersonalProgramSpeaksGerman)
{
    walkPersonalProgramIn(kGerman, {"Sprache ändern", "Persönlicher Trainingsplan", "Anstehende Workouts"});
}

TEST(Road, TheGeneratedPersonalProgramSpeaksFrench)
{
    walkPersonalProgramIn(kFrench, {"Changer de langue", "Programme d'entraînement personnel",
                                    "Entraînements à venir"});
}

} // namespace language_road
