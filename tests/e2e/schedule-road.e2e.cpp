// A schedule as a new user reaches it: a new program from the profile's "Create Schedule" opens in the
// schedule editor's frame, and the personal program's link opens its page, which has nothing stored yet.

#include "road-steps.h"

#include <gtest/gtest.h>

using namespace movara::test_support;

TEST(Road, ANewProgramOpensInTheScheduleEditor)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "schedule@example.com", failure)) << failure;
    app.window().resize(1280, 900);

    ASSERT_TRUE(app.clickNamed("largeTab3"));
    ASSERT_TRUE(app.waitFor("profilePage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("createScheduleButton")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("dialogButton_Confirm")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("editSchedulePage")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("editScheduleTitle", "Edit Schedule"));
    EXPECT_TRUE(app.waitFor("doneEditing")) << "a new program starts when it is made";
    app.screenshot("schedule-01-editor");

    // Nothing was changed: going back asks nothing.
    ASSERT_TRUE(app.clickNamed("backAction"));
    ASSERT_TRUE(app.waitUntil([&] { return app.find("editSchedulePage") == nullptr; })) << app.shownNames().toStdString();

    ASSERT_TRUE(openLocation(app, "/schedule/ACADEMY_SCHEDULE_BUILDER_ID"));
    ASSERT_TRUE(app.waitFor("personalProgramPage")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("programNotFound", "Program not found")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("programTitle", "Personal Workout Program"));
    const QQuickItem *start = app.find("startProgramButton");
    EXPECT_TRUE(!start || !start->isVisible()) << "nothing found is nothing to start";
    app.screenshot("schedule-02-personal-not-found");
}
