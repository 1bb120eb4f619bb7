// The program questionnaire as an athlete reaches it: the home tab offers it while there is no personal
// program, the card opens the questionnaire's first page, a tap goes on to the body data and the back arrow
// returns; once a personal program exists the card is gone.

#include "road-steps.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace movara::test_support;

TEST(Road, TheHomeTabStartsTheQuestionnaireUntilThereIsAPersonalProgram)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    app.window().resize(1280, 800);
    ASSERT_TRUE(signUpAndJoin(app, "athlete@example.com", failure)) << failure;

    ASSERT_TRUE(app.waitFor("startQuestionnaireCard")) << app.shownNames().toStdString();
    app.screenshot("questionnaire-01-home-card");
    ASSERT_TRUE(app.clickNamed("startQuestionnaireCard"));
    QQuickItem *intro = app.waitFor("questionnaireExplanationInfoPage");
    ASSERT_TRUE(intro) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("questionnaireTitle", "Creating Individual Program"));
    app.screenshot("questionnaire-02-start-info");

    ASSERT_TRUE(app.clickNamed("explanationTapArea"));
    ASSERT_TRUE(app.waitFor("programUserDataPage")) << app.shownNames().toStdString();
    app.screenshot("questionnaire-03-body-data");
    ASSERT_TRUE(app.clickNamed("questionnaireBack"));
    ASSERT_TRUE(app.waitFor("questionnaireExplanationInfoPage")) << app.shownNames().toStdString();

    ASSERT_TRUE(storePersonalProgram({{"meta", {{"gender", 0}, {"age", 30}, {"height", 180}, {"weight", 80}}}}));
    ASSERT_TRUE(openLocation(app, "/"));
    ASSERT_TRUE(app.waitFor("homePage")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitUntil([&app] { return app.find("startQuestionnaireCard") == nullptr; }))
        << "the card stays beside a personal program";
    app.screenshot("questionnaire-04-home-with-program");
}
