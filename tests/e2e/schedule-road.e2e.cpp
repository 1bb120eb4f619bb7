// A schedule as a new user reaches it: a new program from the profile's "Create Schedule" opens in the
// schedule editor's frame, and the personal program's link opens its page, which has nothing stored yet;
// a stored personal program leads to its nutrition program.

#include "road-steps.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace movara::test_support;

namespace {

/// A new user's new program from the profile's "Create Schedule", opened in the schedule editor.
void openANewProgram(RoadDriver &app, const QString &email)
{
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, email, failure)) << failure;
    app.window().resize(1280, 900);
    ASSERT_TRUE(app.clickNamed("largeTab3"));
    ASSERT_TRUE(app.waitFor("profilePage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("createScheduleButton")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("dialogButton_Confirm")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("editSchedulePage")) << app.shownNames().toStdString();
}

/// A new user whose personal program the embedded back end's generator made: three full-body days a week with
/// dumbbells, a pull-up bar and a bench.
void signUpWithAGeneratedProgram(RoadDriver &app, const QString &email)
{
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, email, failure)) << failure;
    const movara::backend::Json answers = {
        {"schedule", {{"selectedDays", {true, false, true, false, true, false, false}}, {"duration", 2}, {"specifyDuration", 0}}},
        {"priorities", {{"goals", {"Build Muscle"}}}},
        {"equipment", {{"equipment", {"Dumbbells", "Pull Up Bar", "Flat Bench"}}}},
        {"startingWeekday", 0}};
    ASSERT_TRUE(storeGeneratedPersonalProgram(answers));
}

} // namespace

TEST(Road, ANewProgramOpensInTheScheduleEditor)
{
    FreshInstall install;
    RoadDriver app;
    ASSERT_NO_FATAL_FAILURE(openANewProgram(app, "schedule@example.com"));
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

// The phase schedule builder as a user opens it: the schedule editor's "Edit", then a phase's "Schedule
// Builder" on a wide window, with its sidebar of libraries shown and hidden at two widths.
TEST(Road, TheScheduleEditorOpensAPhasesScheduleBuilder)
{
    FreshInstall install;
    RoadDriver app;
    ASSERT_NO_FATAL_FAILURE(openANewProgram(app, "builder@example.com"));
    if (!app.find("scheduleBuilderEntry"))
        ASSERT_TRUE(app.clickNamed("calendarEditButton")) << app.shownNames().toStdString();
    QQuickItem *entry = app.waitFor("scheduleBuilderEntry");
    ASSERT_TRUE(entry) << app.shownNames().toStdString();
    scrollIntoView(app, entry);
    ASSERT_TRUE(app.click(entry));
    ASSERT_TRUE(app.waitFor("phaseScheduleBuilderPage")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("builderSidebar"));
    EXPECT_TRUE(app.waitFor("sidebarTabs"));
    for (const int width : {1280, 1920}) {
        app.window().resize(width, 900);
        EXPECT_TRUE(app.waitUntil([&] {
            const QQuickItem *sidebar = app.find("builderSidebar");
            return sidebar && sidebar->width() > 300;
        })) << width;
        app.screenshot(QStringLiteral("phase-schedule-builder-%1-sidebar").arg(width));
        ASSERT_TRUE(app.clickNamed("sidebarToggle"));
        EXPECT_TRUE(app.waitUntil([&] {
            const QQuickItem *sidebar = app.find("builderSidebar");
            return !sidebar || sidebar->width() < 1;
        })) << width;
        app.screenshot(QStringLiteral("phase-schedule-builder-%1-no-sidebar").arg(width));
        ASSERT_TRUE(app.clickNamed("sidebarToggle"));
    }
}

// The personal program's nutrition card: its summary leads to the nutrition program page, whose back button
// returns to the program.
TEST(Road, ThePersonalProgramLeadsToItsNutritionProgramAndBack)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "nutrition@example.com", failure)) << failure;
    app.window().resize(1280, 900);
    const movara::backend::Json answers = {{"meta", {{"gender", 0}, {"age", 30}, {"height", 180}, {"weight", 80}}},
                                           {"nutrition", {{"goal", 0}, {"dietIntensity", 0}, {"hasGoalWeight", 1}, {"goalWeight", 75}}}};
    ASSERT_TRUE(storePersonalProgram(answers));

    ASSERT_TRUE(openLocation(app, "/schedule/ACADEMY_SCHEDULE_BUILDER_ID"));
    ASSERT_TRUE(app.waitFor("personalProgramPage")) << app.shownNames().toStdString();
    QQuickItem *details = app.waitFor("moreDetailsButton");
    ASSERT_TRUE(details) << app.shownNames().toStdString();
    scrollIntoView(app, details);
    app.screenshot("nutrition-01-program-card");
    ASSERT_TRUE(app.clickNamed("moreDetailsButton"));
    ASSERT_TRUE(app.waitFor("nutritionProgramPage")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("appBarTitle", "Nutrition Program"));
    ASSERT_TRUE(app.waitFor("calorieResults"));
    app.screenshot("nutrition-02-program-page");

    // The pencil opens the data editor over the page; back without a change returns to the page at once.
    ASSERT_TRUE(app.clickNamed("editButton"));
    QQuickItem *editor = app.waitFor("editNutritionData");
    ASSERT_TRUE(editor) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("ageInput"));
    app.screenshot("nutrition-03-editor");
    const auto editorBack = app.findAll("appBarBack", editor);
    ASSERT_EQ(editorBack.size(), 1);
    ASSERT_TRUE(app.click(editorBack.first()));
    ASSERT_TRUE(app.waitUntil([&] { return app.find("editNutritionData") == nullptr; })) << app.shownNames().toStdString();

    ASSERT_TRUE(app.clickNamed("appBarBack"));
    ASSERT_TRUE(app.waitUntil([&] { return app.find("nutritionProgramPage") == nullptr; })) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("personalProgramPage"));
    EXPECT_TRUE(app.waitFor("moreDetailsButton")) << "back on the program with its card";
}

// A personal program made by the embedded back end's generator: its page shows the quick settings with the
// reminder, the overview, the calendar block, the journeys, the support entry and the questions, in one
// column on small windows and two from 992 pixels on.
TEST(Road, AGeneratedPersonalProgramShowsItsContentAtEveryWidth)
{
    FreshInstall install;
    RoadDriver app;
    ASSERT_NO_FATAL_FAILURE(signUpWithAGeneratedProgram(app, "generated@example.com"));

    app.window().resize(1600, 900);
    ASSERT_TRUE(openLocation(app, "/schedule/ACADEMY_SCHEDULE_BUILDER_ID"));
    ASSERT_TRUE(app.waitFor("personalProgramPage")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("quickDurationButton")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("quickReminderButton"));
    EXPECT_TRUE(app.waitFor("programCalendarWidget"));
    EXPECT_TRUE(app.waitFor("supportEntry"));
    EXPECT_TRUE(app.waitFor("personalProgramFaq"));
    // Where a section's top stands on the page, so the order can be read at each width.
    const auto top = [&](const char *name) {
        QQuickItem *item = app.find(name);
        return item ? item->mapToScene(QPointF(0, 0)).y() : -1.0;
    };
    const auto bottom = [&](const char *name) {
        QQuickItem *item = app.find(name);
        return item ? item->mapToScene(QPointF(0, item->height())).y() : -1.0;
    };
    for (const int width : {1600, 992, 991, 800}) {
        app.window().resize(width, 900);
        if (width >= 992) {
            // Beside the content the settings and what follows them stand without a gap between them.
            EXPECT_TRUE(app.waitUntil([&] { return top("programSideBelow") - bottom("programSide") < 40; }))
                << width << ": " << bottom("programSide") << " to " << top("programSideBelow");
        } else {
            // In one column: settings and messages, then the program itself, then support and questions.
            EXPECT_TRUE(app.waitUntil([&] {
                return top("programSide") < top("programContent") && top("programContent") < top("programSideBelow");
            })) << width << ": " << top("programSide") << ", " << top("programContent") << ", " << top("programSideBelow");
        }
        app.screenshot(QStringLiteral("personal-program-%1").arg(width));
    }
    if (QQuickItem *faq = app.find("personalProgramFaq")) {
        scrollIntoView(app, faq);
        app.screenshot("personal-program-800-faq");
    }
}

// A day of the generated personal program, opened from the program's upcoming workouts: the day's sheet shows
// its warm-up block, which opens to the exercises it consists of, at a wide and a narrow window.
TEST(Road, AProgramDayOpensItsWarmUpBlock)
{
    FreshInstall install;
    RoadDriver app;
    ASSERT_NO_FATAL_FAILURE(signUpWithAGeneratedProgram(app, "programday@example.com"));
    app.window().resize(1280, 800);
    ASSERT_TRUE(openLocation(app, "/schedule/ACADEMY_SCHEDULE_BUILDER_ID"));
    ASSERT_TRUE(app.waitFor("personalProgramPage")) << app.shownNames().toStdString();
    QList<QQuickItem *> days;
    ASSERT_TRUE(app.waitUntil([&] {
        days = app.findAll("dayCard", app.find("upcomingRoutinesList"));
        return !days.isEmpty();
    })) << app.shownNames().toStdString();
    ASSERT_TRUE(app.click(days.first()));
    ASSERT_TRUE(app.waitFor("routinePage", {}, 20000)) << app.shownNames().toStdString();
    // The sheet lays its blocks out again while the day's exercises arrive: the block is found anew until it
    // holds still under the pointer.
    ASSERT_TRUE(app.clickNamed("warmupPreview", {}, 20000)) << app.shownNames().toStdString();
    QQuickItem *caption = app.waitFor("warmupCaption");
    ASSERT_TRUE(caption) << app.shownNames().toStdString();
    QQuickItem *members = app.waitFor("warmupMembers");
    ASSERT_TRUE(members);
    EXPECT_GT(members->property("count").toInt(), 0);
    EXPECT_TRUE(caption->property("text").toString().contains(QString::number(members->property("count").toInt())))
        << caption->property("text").toString().toStdString();
    for (const int width : {1280, 800}) {
        app.window().resize(width, 800);
        // The sheet lays itself out again for the new width.
        app.waitUntil([] { return false; }, 1000);
        scrollIntoView(app, members);
        app.screenshot(QStringLiteral("program-day-warm-up-%1").arg(width));
    }
}
