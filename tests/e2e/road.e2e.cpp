// The main road as a new user walks it, in the real App in the host's window: sign up, reach home,
// open a routine of the built-in catalogue, run and log the workout, finish, and find it again.

#include "road-steps.h"

#include <gtest/gtest.h>

using namespace movara::testing;

TEST(Road, ANewUserWalksFromSignUpToAWorkout)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "road@example.com", failure)) << failure;
    app.screenshot("03-home");

    ASSERT_TRUE(app.click(app.find("largeTab2")));
    QQuickItem *routine = app.waitFor("pagedRoutine_catalogue-routine-upper-body-supersets");
    app.screenshot("04-search");
    ASSERT_TRUE(routine) << app.shownNames().toStdString();
    ASSERT_TRUE(app.click(routine));
    ASSERT_TRUE(app.waitFor("routinePage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitForText("Upper Body Supersets"));
    ASSERT_TRUE(app.waitFor("startWorkout"));
    app.screenshot("05-routine-page");
    // Back to the list and in again, as a user looking around would.
    ASSERT_TRUE(app.click(app.find("backAction")));
    ASSERT_TRUE(app.click(app.waitFor("pagedRoutine_catalogue-routine-upper-body-supersets")));
    ASSERT_TRUE(app.click(app.waitFor("startWorkout")));
    ASSERT_TRUE(app.waitFor("workoutPage")) << app.shownNames().toStdString();
    app.screenshot("06-workout");
    ASSERT_TRUE(logSet(app, "BaseExercisePlayerPage-catalogue-upper-body-supersets-us-a1", 0, "10", "22.5", failure)) << failure;
    app.screenshot("07-set");
    ASSERT_TRUE(showExercise(app, "Lat Pulldown"));
    ASSERT_TRUE(logSet(app, "BaseExercisePlayerPage-catalogue-upper-body-supersets-us-a2", 0, "12", "40", failure)) << failure;
    app.waitUntil([] { return false; }, 1500);
    app.screenshot("08-rest");
    ASSERT_TRUE(app.click(app.find("overviewFinish")));
    ASSERT_TRUE(app.waitFor("dialogButton_Finish"));
    app.screenshot("09-finish");
    ASSERT_TRUE(app.click(app.find("dialogButton_Finish")));
    ASSERT_TRUE(app.waitFor("workoutLogPage", {}, 20000)) << app.shownNames().toStdString();
    app.waitUntil([] { return false; }, 1500);
    app.screenshot("10-log");
    QQuickItem *logged = app.find("workoutName");
    ASSERT_TRUE(logged);
    EXPECT_TRUE(logged->property("text").toString().startsWith("Upper Body Supersets"));
    EXPECT_TRUE(app.findText(QString::fromUtf8("10 × 22.50kg"))) << "the first set's record";
    EXPECT_TRUE(app.findText("1/3 Sets"));
    ASSERT_TRUE(app.click(app.find("doneButton")));
    app.waitUntil([] { return false; }, 2000);
    app.screenshot("11-after-log");
    ASSERT_TRUE(app.click(app.find("backAction")));
    ASSERT_TRUE(app.click(app.waitFor("largeTab0")));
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
    ASSERT_TRUE(app.click(app.find("findOtherWorkouts")));
    EXPECT_TRUE(app.waitFor("pagedRoutine_catalogue-routine-full-body-foundations")) << app.shownNames().toStdString();

    ASSERT_TRUE(openLocation(app, "/content/routines/catalogue-routine-full-body-foundations"));
    ASSERT_TRUE(app.waitFor("routinePage"));
    ASSERT_TRUE(app.waitForText("Full Body Foundations"));
    EXPECT_TRUE(app.find("routineAppBar")) << "from 1200 pixels the page has its app bar";
    // A link's routine page stands over the Search tab that holds it.
    ASSERT_TRUE(app.click(app.find("backAction")));
    EXPECT_TRUE(app.waitFor("pagedRoutine_catalogue-routine-full-body-foundations")) << app.shownNames().toStdString();
    ASSERT_TRUE(openLocation(app, "/content/routines/catalogue-routine-full-body-foundations"));
    ASSERT_TRUE(app.waitFor("routineAppBar"));
    app.screenshot("routine-1280");
    app.window().resize(900, 800);
    EXPECT_TRUE(app.waitFor("collapsingHeader")) << app.shownNames().toStdString();
    app.screenshot("routine-900");
    app.window().resize(1400, 800);
    EXPECT_TRUE(app.waitFor("routineAppBar"));
    app.screenshot("routine-1400");
}
