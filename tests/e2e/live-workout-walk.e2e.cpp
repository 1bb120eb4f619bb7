// A new user's walk through the live workout and the account's way back in, in English and in German, in a
// wide (1280×800) and a narrow (560×900) window: the first run signs up, starts a workout, logs a set and
// types the next one, and is killed. Started again, the user chooses the language, continues the workout,
// looks at it at both widths, opens the workout settings and turns form recording on and off again, finishes,
// reads the log, rides a cardio session with a pause on the simulated bike, signs out and opens the login
// pane's ways back in. Every stop leaves a screenshot.

#include "machine-steps.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace movara::test_support;

namespace live_workout_walk {

constexpr const char *kFirstHalfMarker = "MOVARA_LIVE_WALK_MARKER";
constexpr const char *kLanguageVariable = "MOVARA_LIVE_WALK_LANGUAGE";
const QString kPressPage = QStringLiteral("BaseExercisePlayerPage-catalogue-upper-body-supersets-us-a1");
const QString kPullPage = QStringLiteral("BaseExercisePlayerPage-catalogue-upper-body-supersets-us-a2");

/// The App's own text of the key in the walk's language, read from the shipped texts.
QString textOf(const QString &language, const QString &key)
{
    QFile file(QStringLiteral(MOVARA_SOURCE_DIR "/app/i18n/data/%1.json").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QJsonValue value = QJsonDocument::fromJson(file.readAll()).object();
    for (const QString &part : key.split('.'))
        value = value.toObject().value(part);
    return value.toString();
}

void settle(RoadDriver &app, int ms = 1200)
{
    app.waitUntil([] { return false; }, ms);
}

struct Size {
    int width;
    int height;
    const char *layout;
};
const Size kSizes[] = {{1280, 800, "workoutLandscapeLayout"}, {560, 900, "workoutPortraitLayout"}};

/// Shoots what is shown at both sizes, ending in the wide window.
void shootAtBothSizes(RoadDriver &app, const QString &language, const QString &stop)
{
    for (const Size &size : kSizes) {
        EXPECT_TRUE(app.resize(size.width, size.height));
        settle(app, 800);
        app.screenshot(QStringLiteral("walk-%1-%2-%3").arg(language, stop).arg(size.width));
    }
    EXPECT_TRUE(app.resize(1280, 800));
}

bool chooseGerman(RoadDriver &app)
{
    return app.clickNamed("largeTab3") && app.clickNamed("profileMenuButton") && app.clickNamed("profileMenuItem_settings")
           && app.waitFor("appSettingsPage") && chooseInRow(app, "languageRow", "German", "Deutsch")
           && app.waitForText("Einstellungen") && app.clickNamed("settingsBack") && app.clickNamed("largeTab0")
           && app.waitFor("homePage");
}

/// Turns the workout setting's switch to `on`.
testing::AssertionResult switchSetting(RoadDriver &app, const char *key, bool on)
{
    QQuickItem *tile = app.waitFor(QStringLiteral("workoutSetting_") + QString::fromLatin1(key));
    if (!tile)
        return testing::AssertionFailure() << "no switch " << key << ": " << app.shownNames().toStdString();
    scrollIntoView(app, tile);
    QQuickItem *toggle = app.findAll("switchTileSwitch", tile).value(0);
    if (!toggle)
        return testing::AssertionFailure() << "no toggle on " << key;
    if (toggle->property("checked").toBool() != on
        && !(app.click(toggle) && app.waitUntil([&] { return toggle->property("checked").toBool() == on; })))
        return testing::AssertionFailure() << "the switch " << key << " did not turn";
    return testing::AssertionSuccess();
}

// The first half, run as a program of its own by the walk below (skipped otherwise).
TEST(LiveWalkKilled, LogsASetTypesTheNextAndWaitsToBeKilled)
{
    const QString marker = qEnvironmentVariable(kFirstHalfMarker);
    if (marker.isEmpty())
        GTEST_SKIP() << "run by LiveWalk.*";
    const QString language = qEnvironmentVariable(kLanguageVariable);
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(app.resize(1280, 800));
    ASSERT_TRUE(signUpAndJoin(app, QStringLiteral("walk-%1@example.com").arg(language), failure)) << failure;
    ASSERT_TRUE(startSupersetsWorkout(app, failure)) << failure;
    ASSERT_TRUE(logSet(app, kPressPage, 0, "10", "20", failure)) << failure;
    ASSERT_TRUE(showExercise(app, "Lat Pulldown"));
    ASSERT_TRUE(enterSet(app, kPullPage, 0, "12", "40", failure)) << failure;
    // The entries are kept a second after the last one; a loaded machine may take a few.
    settle(app, 5000);
    app.screenshot(QStringLiteral("walk-%1-01-typed-before-the-kill").arg(language));
    writeFirstHalfMarker(kFirstHalfMarker);
    app.waitUntil([] { return false; }, 120000);
    FAIL() << "was not killed";
}

class LiveWalk : public testing::TestWithParam<const char *> {};

TEST_P(LiveWalk, ThroughTheWorkoutACardioRideAndTheWayBackIn)
{
    const QString language = QString::fromLatin1(GetParam());
    const auto text = [&language](const char *key) { return textOf(language, QString::fromLatin1(key)); };
    FreshInstall install;
    ASSERT_TRUE(chooseSimulatedMachineAndReplayCamera(install));
    qputenv(kLanguageVariable, language.toUtf8());
    ASSERT_TRUE(runUntilMarkedThenKill(install, kFirstHalfMarker, "LiveWalkKilled.LogsASetTypesTheNextAndWaitsToBeKilled"));

    // Started again: the home page offers the workout; it continues with the logged set and the typed one.
    RoadDriver app;
    ASSERT_TRUE(app.resize(1280, 800));
    ASSERT_TRUE(app.waitFor("homePage", {}, 60000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("currentWorkout")) << app.shownNames().toStdString();
    // The language is chosen only now: German is spoken through speech-dispatcher, and one killed while it
    // speaks does not end, so that the next start would wait on it at the first spoken cue.
    if (language == "de")
        ASSERT_TRUE(chooseGerman(app)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("currentWorkout")) << app.shownNames().toStdString();
    settle(app);
    app.screenshot(QStringLiteral("walk-%1-02-offered-after-restart").arg(language));
    ASSERT_TRUE(app.clickNamed("continueButton"));
    ASSERT_TRUE(app.waitFor("workoutPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(showExercise(app, "Lat Pulldown"));
    shootAtBothSizes(app, language, "03-workout");
    ASSERT_TRUE(app.waitFor("workoutLandscapeLayout")) << app.shownNames().toStdString();

    // The workout settings: the device switches, form recording on (the exercise pages turn to the camera's)
    // and off again.
    ASSERT_TRUE(app.clickNamed("overviewSettings"));
    ASSERT_TRUE(app.waitFor("workoutSettingsPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("workoutSetting_USE_DISTANCE_SENSOR")) << app.shownNames().toStdString();
    shootAtBothSizes(app, language, "04-workout-settings");
    ASSERT_TRUE(switchSetting(app, "RECORD_FORM", true));
    ASSERT_TRUE(app.clickNamed("closeWorkoutSettings"));
    settle(app);
    shootAtBothSizes(app, language, "05-recording-form");
    ASSERT_TRUE(app.clickNamed("overviewSettings")) << app.shownNames().toStdString();
    ASSERT_TRUE(switchSetting(app, "RECORD_FORM", false));
    ASSERT_TRUE(app.clickNamed("closeWorkoutSettings"));

    // The typed set is ticked now, and the workout finished.
    std::string failure;
    ASSERT_TRUE(tickSet(app, kPullPage, 0, failure)) << failure;
    settle(app);
    ASSERT_TRUE(app.clickNamed("overviewFinish"));
    ASSERT_TRUE(app.clickNamed("dialogButton_" + text("workout.finishPage.completeDialog.finish"))) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("workoutLogPage", {}, 20000)) << app.shownNames().toStdString();
    // The set typed before the kill is among the new records, which the log lists once they are worked out.
    EXPECT_TRUE(app.waitUntil(
        [&app] {
            return app.findText(QString::fromUtf8("12 × 40kg")) || app.findText(QString::fromUtf8("12 × 40.00kg"))
                   || app.findText(QString::fromUtf8("12 × 40,00kg"));
        },
        20000))
        << "the set typed before the kill is logged";
    shootAtBothSizes(app, language, "06-workout-log");
    ASSERT_TRUE(app.clickNamed("doneButton"));
    ASSERT_TRUE(app.waitFor("homePage", {}, 20000)) << app.shownNames().toStdString();

    // A cardio session on the simulated bike, paused and resumed.
    QQuickItem *cardioTile = app.waitForText(text("app.homePageStart.menuStartCardioSession"));
    ASSERT_TRUE(cardioTile && app.click(cardioTile)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("startCardioSessionPage")) << app.shownNames().toStdString();
    QQuickItem *bike = app.waitFor("deviceName", "Movara Sim Bike", 20000);
    ASSERT_TRUE(bike && app.waitStill(bike)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.click(bike) && app.waitFor("connectedMachine", {}, 20000)) << app.shownNames().toStdString();
    shootAtBothSizes(app, language, "07-cardio-set-up");
    ASSERT_TRUE(app.clickNamed("startSession"));
    ASSERT_TRUE(app.waitFor("cardioWorkoutPage", {}, 20000)) << app.shownNames().toStdString();
    settle(app, 3000);
    shootAtBothSizes(app, language, "08-cardio-riding");
    ASSERT_TRUE(app.clickNamed("pauseMachine"));
    ASSERT_TRUE(app.waitFor("pausedLabel", {}, 20000)) << app.shownNames().toStdString();
    shootAtBothSizes(app, language, "09-cardio-paused");
    ASSERT_TRUE(app.clickNamed("pauseMachine"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("pausedLabel") == nullptr; })) << "resumed";
    settle(app, 2000);
    ASSERT_TRUE(app.clickNamed("finishCardio"));
    ASSERT_TRUE(app.clickNamed("dialogButton_" + text("workout.finishPage.completeDialog.finish"), {}, 20000))
        << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("workoutLogPage", {}, 30000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("cardioCards", {}, 20000)) << app.shownNames().toStdString();
    shootAtBothSizes(app, language, "10-cardio-log");
    ASSERT_TRUE(app.clickNamed("doneButton"));
    ASSERT_TRUE(app.waitFor("homePage", {}, 20000)) << app.shownNames().toStdString();

    // Signed out, the login pane's ways back in: the reset mail's address dialog and the link pane.
    ASSERT_TRUE(app.clickNamed("largeTab3"));
    ASSERT_TRUE(app.clickNamed("profileMenuButton"));
    ASSERT_TRUE(app.clickNamed("profileMenuItem_logout"));
    ASSERT_TRUE(app.clickNamed("dialogButton_" + text("app.profilePage.logoutConfirm"))) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("movaraLandingPage", {}, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("loginButton"));
    ASSERT_TRUE(app.clickNamed("forgotPasswordButton")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("resetEmailField")) << app.shownNames().toStdString();
    shootAtBothSizes(app, language, "11-forgot-password");
    ASSERT_TRUE(app.clickNamed("dialogButton_" + text("app.general.cancel"))) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("resetEmailField") == nullptr; })) << "the dialog closed";
    ASSERT_TRUE(app.clickNamed("loginWithLinkButton"));
    ASSERT_TRUE(app.waitFor("askForLinkButton")) << app.shownNames().toStdString();
    shootAtBothSizes(app, language, "12-link-pane");
}

INSTANTIATE_TEST_SUITE_P(, LiveWalk, testing::Values("en", "de"), [](const auto &info) { return std::string(info.param); });

} // namespace live_workout_walk
