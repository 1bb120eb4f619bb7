// The workout generator as an athlete reaches it: the home tab's workout actions open it, its first page
// explains it, its questions are answered page by page, and its options page has the embedded back end generate
// the workout. A generator that fails once shows its error and keeps the answers; the second try saves the
// workout to the library and opens it on its routine page. The content tab's routine list has it, and it starts.

#include "questionnaire-steps.h"
#include "road-steps.h"

#include "host/services/backend/backend-host.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace movara::test_support;

TEST(Road, TheWorkoutGeneratorMakesAWorkoutAndOpensIt)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "generator@example.com", failure)) << failure;
    ASSERT_TRUE(app.waitFor("homeWorkoutActions", {}, 20000)) << app.shownNames().toStdString();
    app.screenshot("workout-generator-0a-home");
    ASSERT_TRUE(openWorkoutGenerator(app, failure)) << failure;
    ASSERT_TRUE(app.waitFor("questionnaireTitle", "Create your workout"));
    app.screenshot("workout-generator-0b-explanation");

    ASSERT_TRUE(answerWorkoutGenerator(app, failure)) << failure;
    ASSERT_TRUE(app.waitFor("workoutOptionsPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.click(app.waitForText("~45 min."))) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("supersetsOption"));
    app.screenshot("workout-generator-90-options");
    const RoadAnswers answers = questionnaireAnswers(app);
    ASSERT_TRUE(answers.is_object());
    EXPECT_EQ(answers["schedule"]["duration"], 1) << answers.dump();

    // The generator fails once: its error shows over the options page, which keeps its answers.
    movara::host::BackendHost::instance().setWorkoutGeneratorFails(true);
    ASSERT_TRUE(app.clickNamed("continueButton"));
    ASSERT_TRUE(app.waitFor("dialogTitle", "An Error occurred", 30000)) << app.shownNames().toStdString();
    app.screenshot("workout-generator-91-error");
    app.clickNamed("dialogButton_Okay", {}, 5000);
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("dialogTitle") == nullptr; })) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("workoutOptionsPage")) << app.shownNames().toStdString();
    EXPECT_EQ(questionnaireAnswers(app), answers);

    // Again: the workout is made, saved to the library and opened.
    movara::host::BackendHost::instance().setWorkoutGeneratorFails(false);
    ASSERT_TRUE(app.clickNamed("continueButton"));
    ASSERT_TRUE(app.waitForText("Saved to workout library", 30000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("routinePage", {}, 30000)) << app.shownNames().toStdString();
    QQuickItem *name = app.waitForText("Full Body Workout", 20000);
    ASSERT_TRUE(name) << app.shownNames().toStdString();
    app.screenshot("workout-generator-92-routine");

    // The content tab's routine list has it; opened from there, it starts.
    ASSERT_TRUE(openLocation(app, "/content/routines"));
    QQuickItem *listed = app.waitForText("Full Body Workout", 20000);
    ASSERT_TRUE(listed) << app.shownNames().toStdString();
    app.screenshot("workout-generator-93-routine-list");
    ASSERT_TRUE(app.click(listed));
    ASSERT_TRUE(app.clickNamed("startWorkout", {}, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("workoutPage", {}, 20000)) << app.shownNames().toStdString();
    app.screenshot("workout-generator-94-started");
}
