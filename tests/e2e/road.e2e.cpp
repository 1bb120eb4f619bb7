// The main road as a new user walks it, in the real App in the host's window: sign up, reach home,
// open a routine of the built-in catalogue, run and log the workout, finish, and find it again.

#include "road-steps.h"
#include "support/event-loop.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>

using namespace movara::test_support;

TEST(Road, ANewUserWalksFromSignUpToAWorkout)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "road@example.com", failure)) << failure;
    app.screenshot("03-home");
    // The messages tab lists the conversations, none yet for a new user; the home tab is one click away.
    ASSERT_TRUE(app.clickNamed("largeTabBarMessages"));
    ASSERT_TRUE(app.waitFor("noConversations")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("largeTab0"));
    ASSERT_TRUE(app.waitFor("homePage")) << app.shownNames().toStdString();

    ASSERT_TRUE(app.clickNamed("largeTab2"));
    QQuickItem *routine = app.waitFor("pagedRoutine_catalogue-routine-upper-body-supersets");
    app.screenshot("04-search");
    ASSERT_TRUE(routine) << app.shownNames().toStdString();
    ASSERT_TRUE(app.click(routine));
    ASSERT_TRUE(app.waitFor("routinePage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitForText("Upper Body Supersets"));
    ASSERT_TRUE(app.waitFor("startWorkout"));
    app.screenshot("05-routine-page");
    // Back to the list and in again, as a user looking around would.
    ASSERT_TRUE(app.clickNamed("backAction"));
    ASSERT_TRUE(app.clickNamed("pagedRoutine_catalogue-routine-upper-body-supersets"));
    ASSERT_TRUE(app.clickNamed("startWorkout"));
    ASSERT_TRUE(app.waitFor("workoutPage")) << app.shownNames().toStdString();
    app.screenshot("06-workout");
    // In a narrow, tall window the overview stands alone, and the first play opens the exercise's pager.
    ASSERT_TRUE(app.resize(800, 1000));
    ASSERT_TRUE(app.waitFor("workoutPortraitLayout")) << app.shownNames().toStdString();
    app.screenshot("06b-workout-800x1000");
    ASSERT_TRUE(app.clickNamed("play"));
    ASSERT_TRUE(app.waitFor("workoutExercisePlayerPageView")) << app.shownNames().toStdString();
    app.screenshot("06c-pager-800x1000");
    ASSERT_TRUE(app.clickNamed("menuButton"));
    ASSERT_TRUE(app.waitUntil([&] { return !app.find("workoutExercisePlayerPageView"); }));
    ASSERT_TRUE(app.resize(1280, 800));
    ASSERT_TRUE(app.waitFor("workoutLandscapeLayout")) << app.shownNames().toStdString();
    ASSERT_TRUE(logSet(app, "BaseExercisePlayerPage-catalogue-upper-body-supersets-us-a1", 0, "10", "22.5", failure)) << failure;
    app.screenshot("07-set");
    ASSERT_TRUE(showExercise(app, "Lat Pulldown"));
    ASSERT_TRUE(logSet(app, "BaseExercisePlayerPage-catalogue-upper-body-supersets-us-a2", 0, "12", "40", failure)) << failure;
    app.waitUntil([] { return false; }, 1500);
    app.screenshot("08-rest");
    ASSERT_TRUE(app.clickNamed("overviewFinish"));
    ASSERT_TRUE(app.waitFor("dialogButton_Finish"));
    app.screenshot("09-finish");
    ASSERT_TRUE(app.clickNamed("dialogButton_Finish"));
    ASSERT_TRUE(app.waitFor("workoutLogPage", {}, 20000)) << app.shownNames().toStdString();
    app.waitUntil([] { return false; }, 1500);
    app.screenshot("10-log");
    QQuickItem *logged = app.find("workoutName");
    ASSERT_TRUE(logged);
    EXPECT_TRUE(logged->property("text").toString().startsWith("Upper Body Supersets"));
    EXPECT_TRUE(app.findText(QString::fromUtf8("10 × 22.50kg"))) << "the first set's record";
    EXPECT_TRUE(app.findText("1/3 Sets"));
    EXPECT_TRUE(tapTrainedMuscle(app, "backFigure", "10b-log-muscle-sheet", failure)) << failure;
    ASSERT_TRUE(app.clickNamed("doneButton"));
    app.waitUntil([] { return false; }, 2000);
    app.screenshot("11-after-log");
    ASSERT_TRUE(app.clickNamed("backAction"));
    // The progress tab counts the exercises of the finished workout.
    ASSERT_TRUE(app.clickNamed("largeTab1"));
    ASSERT_TRUE(app.waitFor("statisticsPage")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("loggedExercisesHeader", {}, 20000)) << app.shownNames().toStdString();
    app.waitUntil([] { return false; }, 1000);
    app.screenshot("11b-statistics");
    // A video submission starts with its exercise, picked from the library; Escape leaves without one.
    ASSERT_TRUE(app.clickNamed("addVideoSubmissionButton"));
    ASSERT_TRUE(app.waitFor("presetList")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitForText("Select Exercise")) << "the picker's own title, not the window's tab bar";
    app.waitUntil([] { return false; }, 500);
    app.screenshot("11b-submission-exercise-picker");
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitUntil([&] { return !app.find("presetList"); })) << app.shownNames().toStdString();
    // The heat map tints the pulled muscles; a tap opens their sheet and outlines them until it closes.
    QQuickItem *summary = app.waitFor("heatMapSummary");
    ASSERT_TRUE(summary) << app.shownNames().toStdString();
    EXPECT_TRUE(summary->property("text").toString().startsWith("1 workout, ")) << summary->property("text").toString().toStdString();
    EXPECT_TRUE(tapTrainedMuscle(app, "heatMapBackFigure", "11b-statistics-muscle-sheet", failure)) << failure;
    // A new record's card opens its preset's statistics, over the tab.
    ASSERT_TRUE(app.clickNamed("recentRecordCard_0"));
    ASSERT_TRUE(app.waitFor("baseExerciseStatisticsPage")) << app.shownNames().toStdString();
    app.screenshot("11b-record-statistics");
    ASSERT_TRUE(app.clickNamed("exerciseStatisticsBack"));
    ASSERT_TRUE(app.waitFor("statisticsPage"));
    // A logged exercise's row opens its own statistics, over the tab.
    QQuickItem *row = app.find("loggedExercisesRows");
    ASSERT_TRUE(row && app.click(row->childItems().value(0))) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("baseExerciseStatisticsPage")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("exerciseStatisticsSummary", "1 set, 1 exercise entry"));
    app.waitUntil([] { return false; }, 1000);
    app.screenshot("11c-exercise-statistics");
    ASSERT_TRUE(app.clickNamed("exerciseStatisticsBack"));
    ASSERT_TRUE(app.waitFor("statisticsPage"));
    ASSERT_TRUE(app.clickNamed("largeTab0"));
    const std::vector<HistoryEntry> history = workoutHistory();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_TRUE(QString::fromStdString(history[0].name).startsWith("Upper Body Supersets"));
    using Set = std::pair<double, double>;
    EXPECT_EQ(history[0].loggedSets, (std::vector<Set>{{10, 22.5}, {12, 40}}));

    // Signed out and in again, the workout is still the account's, and its log opens from a link.
    ASSERT_TRUE(signOut(app, failure)) << failure;
    app.screenshot("12-signed-out");
    ASSERT_TRUE(signIn(app, "road@example.com", "Road-2026-pass", failure)) << failure;
    ASSERT_EQ(workoutHistory().size(), 1u);
    ASSERT_TRUE(openLocation(app, QString::fromStdString("/workout-log/" + history[0].id)));
    ASSERT_TRUE(app.waitFor("workoutLogPage", {}, 20000)) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("workoutName", QString::fromStdString(history[0].name))) << "the log shows the stored workout";
    app.screenshot("13-log-after-sign-in");
}

TEST(Road, ARoutineLinkOpensTheRoutineOrSaysItIsNotThere)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "links@example.com", failure)) << failure;

    ASSERT_TRUE(openLocation(app, "/content/routines/no-such-routine"));
    ASSERT_TRUE(app.waitFor("notFoundView")) << app.shownNames().toStdString();
    app.screenshot("routine-not-found");
    ASSERT_TRUE(app.clickNamed("findOtherWorkouts"));
    EXPECT_TRUE(app.waitFor("pagedRoutine_catalogue-routine-full-body-foundations")) << app.shownNames().toStdString();

    ASSERT_TRUE(openLocation(app, "/content/routines/catalogue-routine-full-body-foundations"));
    ASSERT_TRUE(app.waitFor("routinePage"));
    ASSERT_TRUE(app.waitForText("Full Body Foundations"));
    EXPECT_TRUE(app.find("routineAppBar")) << "from 1200 pixels the page has its app bar";
    // A link's routine page stands over the Search tab that holds it.
    ASSERT_TRUE(app.clickNamed("backAction"));
    EXPECT_TRUE(app.waitFor("pagedRoutine_catalogue-routine-full-body-foundations")) << app.shownNames().toStdString();
    ASSERT_TRUE(openLocation(app, "/content/routines/catalogue-routine-full-body-foundations"));
    ASSERT_TRUE(app.waitFor("routineAppBar"));
    app.screenshot("routine-1280");
    ASSERT_TRUE(app.resize(900, 800));
    EXPECT_TRUE(app.waitFor("collapsingHeader")) << app.shownNames().toStdString();
    app.screenshot("routine-900");
    ASSERT_TRUE(app.resize(1400, 800));
    EXPECT_TRUE(app.waitFor("routineAppBar"));
    app.screenshot("routine-1400");
}

TEST(Road, TheProfileTabLeadsToItsEditorAndTheSettings)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "profile@example.com", failure)) << failure;
    ASSERT_TRUE(app.clickNamed("largeTab3"));
    ASSERT_TRUE(app.waitFor("profilePage")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("profileName", "roadrunner"));
    EXPECT_TRUE(app.waitFor("profileEmail", "profile@example.com"));
    app.screenshot("profile-1280");
    for (const int width : {1200, 1199, 800}) {
        ASSERT_TRUE(app.resize(width, 800));
        EXPECT_EQ(app.find("messageThreads") != nullptr, width >= 1200) << width;
        app.screenshot(QStringLiteral("profile-%1").arg(width));
    }
    ASSERT_TRUE(app.resize(1280, 800));
    ASSERT_TRUE(app.find("workoutsSection"));

    // "New" names the program first; Cancel opens and stores nothing, Done opens it in its editor.
    ASSERT_TRUE(app.clickNamed("newProgramButton"));
    QQuickItem *programName = app.waitFor("programNameField");
    ASSERT_TRUE(programName) << app.shownNames().toStdString();
    app.screenshot("profile-new-program-name");
    ASSERT_TRUE(app.clickNamed("cancelEditProgram"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("programNameField") == nullptr; }));
    EXPECT_TRUE(app.find("profilePage"));
    EXPECT_EQ(app.find("editScheduleView"), nullptr);
    ASSERT_TRUE(app.clickNamed("newProgramButton"));
    programName = app.waitFor("programNameField");
    ASSERT_TRUE(programName);
    ASSERT_TRUE(app.type(programName, " Road"));
    const QString typedName = programName->property("text").toString();
    ASSERT_TRUE(app.clickNamed("doneEditProgram"));
    EXPECT_TRUE(app.waitFor("editScheduleBodyTitle", typedName)) << app.shownNames().toStdString();
    app.screenshot("profile-new-program-editor");
    // A day given a workout counts in the program's chips at once, before anything is saved.
    EXPECT_TRUE(app.waitFor("chipLabel", "0 workouts"));
    QQuickItem *today = nullptr;
    for (int cell = 0; cell < 14 && !today; ++cell)
        if (QQuickItem *shown = app.find(QStringLiteral("gridCell_%1").arg(cell)); shown && shown->property("isCurrentDay").toBool())
            today = shown;
    ASSERT_TRUE(today) << app.shownNames().toStdString();
    ASSERT_TRUE(app.click(today));
    ASSERT_TRUE(app.waitFor("routinePickerPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("pagedRoutine_catalogue-routine-full-body-foundations", {}, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("editScheduleView"));
    EXPECT_TRUE(app.waitFor("chipLabel", "1 workout")) << app.shownNames().toStdString();
    app.screenshot("profile-new-program-day-picked");
    // The picked day's sheet names the routine the day was given, before anything is saved.
    ASSERT_TRUE(app.click(today));
    EXPECT_TRUE(app.waitUntil([&app] {
        const QQuickItem *title = app.find("routineTitle");
        return title && title->property("title").toString() == "Full Body Foundations";
    }, 20000)) << app.shownNames().toStdString();
    app.screenshot("profile-new-program-day-sheet");
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitUntil([&app] { return !app.find("selectedRoutinePreview"); })) << app.shownNames().toStdString();
    // Done stores the program and leads back to the profile.
    ASSERT_TRUE(app.clickNamed("doneEditing")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("profilePage")) << app.shownNames().toStdString();

    ASSERT_TRUE(app.clickNamed("profileMenuButton"));
    ASSERT_TRUE(app.clickNamed("profileMenuItem_edit-profile"));
    ASSERT_TRUE(app.waitFor("editProfilePage")) << app.shownNames().toStdString();
    app.screenshot("edit-profile-cm");
    QQuickItem *heightUnits = app.find("heightUnitChoice");
    ASSERT_TRUE(heightUnits);
    const QList<QQuickItem *> feet = app.findAll("segment1", heightUnits);
    ASSERT_EQ(feet.size(), 1);
    ASSERT_TRUE(app.click(feet.first()));
    EXPECT_TRUE(app.waitFor("heightInchField"));
    app.screenshot("edit-profile-ft-in");
    ASSERT_TRUE(app.clickNamed("editProfileBack"));

    ASSERT_TRUE(app.clickNamed("profileMenuButton"));
    ASSERT_TRUE(app.clickNamed("profileMenuItem_settings"));
    ASSERT_TRUE(app.waitFor("appSettingsPage")) << app.shownNames().toStdString();
    app.screenshot("settings-light");
    const auto choose = [&app](const char *row, const QString &entry, const QString &shown = {}) {
        return chooseInRow(app, row, entry, shown);
    };
    ASSERT_TRUE(choose("themeRow", "Dark"));
    app.screenshot("settings-dark");
    // Chosen, the language names itself in its own words.
    ASSERT_TRUE(choose("languageRow", "German", "Deutsch"));
    QQuickItem *language = app.waitFor("languageRow");
    ASSERT_TRUE(language);
    EXPECT_TRUE(app.waitUntil([language] { return language->findChild<QQuickItem *>("choice")->property("currentIndex") == 1; }))
        << "the stored language shows";
    // The page speaks German at once, without a restart: its own texts and the choices of the row.
    EXPECT_TRUE(app.waitForText(QString::fromUtf8("Sprache"))) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitForText(QString::fromUtf8("Design-Thema")));
    app.screenshot("settings-de");
    ASSERT_TRUE(choose("languageRow", "Automatisch", "Auto"));
    EXPECT_TRUE(app.waitForText("Language"));

    // Made a coach of the organisation, the account sees the dashboard's card and no workouts of its own.
    ASSERT_TRUE(app.clickNamed("settingsBack"));
    ASSERT_TRUE(updateSignedInUser({{"isCoach", true}}));
    ASSERT_TRUE(app.clickNamed("largeTab3"));
    EXPECT_TRUE(app.waitFor("coachingDashboardCard")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitUntil([&app] { return !app.find("workoutsSection"); }));
    app.screenshot("profile-coach");
}

namespace {
constexpr const char *kSupersetPullPage = "BaseExercisePlayerPage-catalogue-upper-body-supersets-us-a2";
/// Where the program that is killed says that its two sets are logged.
constexpr const char *kTwoSetsMarker = "MOVARA_ROAD_TWO_SETS_MARKER";

/// The reps and weight that the first set row of a workout page shows; -1 where a field shows no number.
std::pair<double, double> firstSetInputs(RoadDriver &app, const char *page)
{
    QQuickItem *pageItem = app.waitFor(QString::fromLatin1(page));
    const QList<QQuickItem *> rows = pageItem ? app.findAll("setRowBody", pageItem) : QList<QQuickItem *>{};
    if (rows.isEmpty())
        return {-1, -1};
    const auto numberIn = [&](const char *name) {
        const QList<QQuickItem *> fields = app.findAll(QString::fromLatin1(name), rows.first());
        bool isNumber = false;
        const double shown = fields.isEmpty() ? 0 : fields.first()->property("text").toString().toDouble(&isNumber);
        return isNumber ? shown : -1;
    };
    return {numberIn("repField"), numberIn("weightField")};
}
} // namespace

// The first half of the killed walk, run as a program of its own by the walk below (skipped otherwise): signs
// up, starts the workout, logs a set of each superset partner, says so, and waits to be killed.
TEST(RoadKilled, LogsTwoSetsAndWaitsToBeKilled)
{
    const QString marker = qEnvironmentVariable(kTwoSetsMarker);
    if (marker.isEmpty())
        GTEST_SKIP() << "run by Road.AWorkoutKilledAfterTwoSetsIsOfferedWithBothOnRestart";
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "killed@example.com", failure)) << failure;
    ASSERT_TRUE(startSupersetsWorkout(app, failure)) << failure;
    ASSERT_TRUE(logSet(app, kSupersetPressPage, 0, "8", "25", failure)) << failure;
    ASSERT_TRUE(showExercise(app, "Lat Pulldown"));
    ASSERT_TRUE(logSet(app, kSupersetPullPage, 0, "11", "45", failure)) << failure;
    writeFirstHalfMarker(kTwoSetsMarker);
    app.waitUntil([] { return false; }, 120000);
    FAIL() << "was not killed";
}

TEST(Road, AWorkoutKilledAfterTwoSetsIsOfferedWithBothOnRestart)
{
    FreshInstall install;
    ASSERT_TRUE(runUntilMarkedThenKill(install, kTwoSetsMarker, "RoadKilled.LogsTwoSetsAndWaitsToBeKilled"));

    // Started again on the same folders, still signed in: home offers the workout, and both sets are in it.
    RoadDriver app;
    ASSERT_TRUE(app.waitFor("homePage", {}, 60000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("currentWorkout")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.find("workoutName", "Upper Body Supersets - " + QDate::currentDate().toString("dd.MM.yyyy")));
    EXPECT_TRUE(app.waitUntil([&] { return !app.find("homeSkeleton"); })) << "the restored session's home loads";
    app.screenshot("14-unfinished-offered");
    ASSERT_TRUE(app.clickNamed("continueButton"));
    ASSERT_TRUE(app.waitFor("workoutPage"));
    EXPECT_EQ(firstSetInputs(app, kSupersetPressPage), std::make_pair(8.0, 25.0));
    ASSERT_TRUE(showExercise(app, "Lat Pulldown"));
    EXPECT_EQ(firstSetInputs(app, kSupersetPullPage), std::make_pair(11.0, 45.0));
    app.screenshot("15-unfinished-continued");
}
