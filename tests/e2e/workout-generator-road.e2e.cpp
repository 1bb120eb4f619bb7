// The workout generator as a new user opens it by its location: nobody signed in and nothing answered, so
// the questionnaire flow starts from the page's default answers without a user id.

#include "road-steps.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace movara::test_support;

TEST(Road, ANewUserOpensTheWorkoutGenerator)
{
    FreshInstall install;
    RoadDriver app;
    app.window().resize(1280, 800);
    ASSERT_TRUE(app.waitFor("rootNavigator", {}, 20000)) << "the App is up";
    ASSERT_TRUE(openLocation(app, "/workout-generator"));
    ASSERT_TRUE(app.waitFor("workoutGeneratorPage", {}, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("flowAnswerSource", "defaultQuestionnaire")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.find("flowUserId", "userId: null"));
    ASSERT_TRUE(app.find("workoutGeneratorTitle", "Create Individual Workout"));
    app.screenshot("workout-generator-01-new-user");
}
