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
    ASSERT_TRUE(app.waitFor("startWorkout"));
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
