// A coach's program as the coach reaches it in the real App: the program's link opens the program page
// with its two schedules (narrow under the picture, wide beside the info card), the schedule
// sheet lists them and closes on a choice, and the program's editor opens at both widths.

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

/// One template of the organisation: two phases of a week with three workouts.
DocumentWrite roadTemplate(const std::string &id, const char *title, const std::string &coach)
{
    const Json workout = {{"routineId", "catalogue-routine-full-body-foundations"}};
    const Json week = Json::array({workout, Json::object(), workout, Json::object(), workout, Json::object(), Json::object()});
    return DocumentWrite{DocumentWrite::Kind::set, "ScheduleStatus/" + id,
                         {{"id", id}, {"title", title}, {"creatorUid", coach}, {"organizationId", "road-gym"},
                          {"isTemplate", true},
                          {"templatePhases", Json::array({{{"id", id + "-base"}, {"title", "Base"}, {"schedule", week}},
                                                          {{"id", id + "-build"}, {"title", "Build"}, {"schedule", week}}})}},
                         false};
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
            backend.documents().commitAsServer({
                {DocumentWrite::Kind::update, "Users/" + coach, {{"isCoach", true}, {"organizationId", "road-gym"}}, false},
                roadTemplate("road-beginner", "Beginner Block", coach),
                roadTemplate("road-advanced", "Advanced Block", coach),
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
    app.window().resize(800, 900);
    ASSERT_TRUE(openLocation(app, "/content/programs/road-program"));
    ASSERT_TRUE(app.waitFor("programPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("programPageName", "Strength Foundations"));
    // Schedules come from the relational store here, which the road does not seed: the pill and the sheet
    // show the program's two entries without their titles.
    ASSERT_TRUE(app.waitFor("scheduleSelector")) << app.shownNames().toStdString();
    settle(app);
    app.screenshot("program-01-page-800");

    // The schedule sheet switches the schedule shown.
    ASSERT_TRUE(app.clickNamed("scheduleSelector"));
    ASSERT_TRUE(app.waitFor("scheduleChoice_1")) << app.shownNames().toStdString();
    settle(app, 500);
    app.screenshot("program-02-schedule-sheet");
    ASSERT_TRUE(app.clickNamed("scheduleChoice_1"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("scheduleChoice_1") == nullptr; })) << "the sheet closes";

    app.window().resize(1600, 900);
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
    app.window().resize(1199, 900);
    ASSERT_TRUE(app.waitUntil([&app] {
        const QQuickItem *tabs = app.find("editProgramTabs");
        return tabs && tabs->isVisible();
    }));
    settle(app);
    app.screenshot("program-05-editor-1199");
    ASSERT_TRUE(app.clickNamed("schedulesTabButton"));
    settle(app, 800);
    app.screenshot("program-06-editor-schedules-1199");

    // Nothing was changed: going back asks nothing.
    ASSERT_TRUE(app.clickNamed("editProgramBack"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("editProgramPage") == nullptr; })) << app.shownNames().toStdString();
}
