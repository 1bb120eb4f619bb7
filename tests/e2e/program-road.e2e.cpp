// Programs as users reach them in the real App. A new user finds the shipped programs in the content's
// program list, opens one, reads its schedules' titles in the sheet, switches schedule and starts the
// program, which opens the started copy. A coach's own program opens by its link (narrow under the picture,
// wide beside the info card), and its editor opens at both widths.

#include "road-steps.h"
#include "backend/documents/document-store.h"
#include "host/services/backend/backend-host.h"
#include "support/event-loop.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace movara::test_support;
using movara::backend::DocumentWrite;
using movara::backend::Json;

namespace {

/// One template of the organisation, in the relational store the App reads schedules from: two phases of a
/// week with three workouts.
Json roadTemplate(const std::string &id, const char *title, const std::string &coach)
{
    const Json workout = {{"routineId", "catalogue-routine-full-body-foundations"}};
    const Json week = Json::array({workout, Json::object(), workout, Json::object(), workout, Json::object(), Json::object()});
    return {{"id", id}, {"title", title}, {"creatorUid", coach}, {"organizationId", "road-gym"}, {"isTemplate", true},
            {"templatePhases", Json::array({{{"id", id + "-base"}, {"title", "Base"}, {"schedule", week}},
                                            {{"id", id + "-build"}, {"title", "Build"}, {"schedule", week}}})}};
}

/// Makes the signed-in account a coach of the road's organisation with one program of two templates.
bool seedProgramRoad()
{
    auto &backend = movara::host::BackendHost::instance();
    bool seeded = false;
    backend.run<bool>(
        [&] {
            const std::string coach = backend.callerUid();
            if (coach.empty())
                return false;
            backend.documents().commitAsServer(
                {{DocumentWrite::Kind::update, "Users/" + coach, {{"isCoach", true}, {"organizationId", "road-gym"}}, false}});
            // Written as the coach, who is one now.
            backend.executeRelational("UpsertSchedule", roadTemplate("road-beginner", "Beginner Block", coach));
            backend.executeRelational("UpsertSchedule", roadTemplate("road-advanced", "Advanced Block", coach));
            backend.documents().commitAsServer({
                {DocumentWrite::Kind::set, "Programs/road-program",
                 {{"id", "road-program"}, {"name", "Strength Foundations"}, {"creatorUid", coach},
                  {"organizationId", "road-gym"}, {"availability", "public"},
                  {"descriptionMarkdown", "Eight weeks of **full-body strength**: two blocks that build on each other."},
                  {"scheduleIds", Json::array({"road-beginner", "road-advanced"})}},
                 false},
            });
            return true;
        },
        [&seeded](bool done) { seeded = done; }, [](const movara::backend::BackendError &) {});
    return waitUntil([&seeded] { return seeded; });
}

void settle(RoadDriver &app, int ms = 1500)
{
    app.waitUntil([] { return false; }, ms);
}

} // namespace

TEST(Road, TheCoachOpensAProgramAndItsEditor)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "coach@example.com", failure)) << failure;
    ASSERT_TRUE(seedProgramRoad());

    // The program's link opens its page: the content list loaded its catalogue before the seed.
    ASSERT_TRUE(app.resize(800, 900));
    ASSERT_TRUE(openLocation(app, "/content/programs/road-program"));
    ASSERT_TRUE(app.waitFor("programPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("programPageName", "Strength Foundations"));
    ASSERT_TRUE(app.waitFor("pillLabel", "Beginner Block")) << app.shownNames().toStdString();
    settle(app);
    app.screenshot("program-01-page-800");

    // The schedule sheet switches the schedule shown.
    ASSERT_TRUE(app.clickNamed("scheduleSelector"));
    ASSERT_TRUE(app.waitFor("scheduleChoice_1")) << app.shownNames().toStdString();
    settle(app, 500);
    app.screenshot("program-02-schedule-sheet");
    ASSERT_TRUE(app.waitFor("choiceTitle", "Advanced Block"));
    ASSERT_TRUE(app.clickNamed("scheduleChoice_1"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("scheduleChoice_1") == nullptr; })) << "the sheet closes";
    ASSERT_TRUE(app.waitFor("pillLabel", "Advanced Block"));

    ASSERT_TRUE(app.resize(1600, 900));
    ASSERT_TRUE(app.waitUntil([&app] {
        const QQuickItem *wide = app.find("programWideBody");
        return wide && wide->isVisible();
    }));
    ASSERT_TRUE(app.waitFor("programAppBarTitle", "Strength Foundations"));
    settle(app);
    app.screenshot("program-03-page-1600");

    // The program's editor opens on the program.
    ASSERT_TRUE(openLocation(app, "/content/programs/road-program/edit"));
    ASSERT_TRUE(app.waitFor("editProgramPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("editProgramTitle", "Strength Foundations"));
    settle(app);
    app.screenshot("program-04-editor-1600");
    ASSERT_TRUE(app.resize(1199, 900));
    ASSERT_TRUE(app.waitUntil([&app] {
        const QQuickItem *tabs = app.find("editProgramTabs");
        return tabs && tabs->isVisible();
    }));
    settle(app);
    app.screenshot("program-05-editor-1199");
    ASSERT_TRUE(app.clickNamed("schedulesTabButton"));
    settle(app, 800);
    app.screenshot("program-06-editor-schedules-1199");

    // "Select Schedules" is the workspace's schedule list, with its search, columns and create (this coach has
    // no schedules of their own yet: it says so); leaving it keeps the schedules.
    const QList<QQuickItem *> pick = app.findAll("pickButton", app.find("selectedSchedules"));
    ASSERT_FALSE(pick.isEmpty()) << app.shownNames().toStdString();
    ASSERT_TRUE(app.click(pick.front()));
    QQuickItem *picker = app.waitFor("schedulesPicker");
    ASSERT_TRUE(picker) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("listSearch", {}, 10000)) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("listColumnTitle")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("createFirstScheduleButton")) << app.shownNames().toStdString();
    settle(app, 800);
    app.screenshot("program-07-editor-schedule-picker-1199");
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("schedulesPicker") == nullptr; })) << "the picker closes";

    // Nothing was changed: going back asks nothing.
    ASSERT_TRUE(app.clickNamed("editProgramBack"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("editProgramPage") == nullptr; })) << app.shownNames().toStdString();
}

TEST(Road, ANewUserStartsAShippedProgramFromTheContentList)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "athlete@example.com", failure)) << failure;

    // The content's program list holds the programs that ship with the App, whatever the organisation.
    ASSERT_TRUE(app.resize(800, 900));
    ASSERT_TRUE(openLocation(app, "/content/programs"));
    QQuickItem *card = app.waitFor("contentProgram_catalogue-program-strength-foundations");
    ASSERT_TRUE(card) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("contentProgram_catalogue-program-challenge-weeks"));
    ASSERT_TRUE(app.waitStill(card));
    app.screenshot("shipped-01-program-list-800");

    ASSERT_TRUE(app.click(card));
    ASSERT_TRUE(app.waitFor("programPageName", "Strength Foundations")) << app.shownNames().toStdString();
    // The shipped templates are read from the relational store: the pill and the sheet name them.
    ASSERT_TRUE(app.waitFor("pillLabel", "Foundations: Three Days a Week")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("scheduleView"));
    settle(app);
    app.screenshot("shipped-02-program-page-800");

    ASSERT_TRUE(app.clickNamed("scheduleSelector"));
    ASSERT_TRUE(app.waitFor("choiceTitle", "Foundations: Four Days a Week")) << app.shownNames().toStdString();
    settle(app, 500);
    app.screenshot("shipped-03-schedule-sheet");
    ASSERT_TRUE(app.clickNamed("scheduleChoice_1"));
    ASSERT_TRUE(app.waitFor("pillLabel", "Foundations: Four Days a Week"));

    ASSERT_TRUE(app.resize(1600, 900));
    ASSERT_TRUE(app.waitFor("programAppBarTitle", "Strength Foundations"));
    settle(app);
    app.screenshot("shipped-04-program-page-1600");

    // Starting makes the user's own copy of the chosen schedule and opens it.
    ASSERT_TRUE(app.clickNamed("startProgram"));
    ASSERT_TRUE(app.waitFor("schedulePage", {}, 20000)) << app.shownNames().toStdString();
    settle(app);
    app.screenshot("shipped-05-started-schedule");
}
