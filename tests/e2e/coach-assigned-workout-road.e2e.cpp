// A coach's own workouts on their way to a client, in the real App: the coach writes a workout, a second one kept
// private and a third assigned to the client in its editor, puts the first into a program of the organisation's
// library (a tap on the day picks it) and starts the program for an invited client; the client, signed in from the
// invitation's link, finds the program's workout on the home tab and the assigned one in the list, trains the first
// and never reaches the private one, not even by its link; the coach then sees the finished workout on the client's
// feed and opens its log.

#include "coaching-road-steps.h"

#include "backend/dataconnect/relational-store.h"
#include "backend/sqlite-database.h"
#include "host/services/backend/backend-host.h"
#include "support/event-loop.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <optional>

using namespace movara::test_support;

namespace {

constexpr const char *kProgramWorkout = "Ada's Pull Day";
constexpr const char *kPrivateWorkout = "Ada's Secret Session";
constexpr const char *kAssignedWorkout = "Ada's Mobility";

void assignedRoadSettle(RoadDriver &app, int ms = 1200)
{
    app.waitUntil([] { return false; }, ms);
}

/// The id of the stored routine of this name, read as the back end's server; empty when there is none.
std::string storedRoutineId(const std::string &name)
{
    auto &backend = movara::host::BackendHost::instance();
    std::optional<std::string> id;
    bool settled = false;
    backend.run<std::string>(
        [&backend, name] {
            movara::backend::SqliteStatement row(backend.relational().database(),
                                                 R"sql(SELECT "id" FROM "routines" WHERE "name" = ?)sql");
            row.bind(name);
            return row.step() ? row.text(0) : std::string();
        },
        [&](std::string found) { id = std::move(found), settled = true; },
        [&](const movara::backend::BackendError &) { settled = true; });
    waitUntil([&settled] { return settled; });
    return id.value_or("");
}

/// Whether the back end lets the member of this e-mail address read the routine, asked as that member (a client, as
/// the App's relational channel asks for them) and not through the App's lists.
bool clientReads(const std::string &email, const std::string &routineId)
{
    auto &backend = movara::host::BackendHost::instance();
    std::optional<bool> reads;
    backend.run<bool>(
        [&backend, email, routineId] {
            movara::backend::SqliteStatement member(backend.relational().database(),
                                                    R"sql(SELECT "id", "organizationId" FROM "users" WHERE "email" = ?)sql");
            member.bind(email);
            if (!member.step())
                throw movara::backend::BackendError("not-found", "no member " + email);
            const movara::backend::dataconnect::RelationalCaller client{.uid = member.text(0),
                                                                         .organizationId = member.text(1)};
            const auto answer = backend.relational().execute(client, "GetRoutine", {{"id", routineId}});
            const auto rows = answer.find("routines");
            return rows != answer.end() && rows->is_array() && !rows->empty();
        },
        [&](bool answer) { reads = answer; },
        [&](const movara::backend::BackendError &) { reads = false; });
    waitUntil([&reads] { return reads.has_value(); });
    return reads.value_or(false);
}

/// In the workspace's workout library: writes a private workout of three sets of 8 to 12 of each preset, assigned
/// to the organisation's one client when `assigned`, and saves it; ends on the library.
bool writeWorkout(RoadDriver &app, const QString &name, const QStringList &presets, std::string &failure,
                  bool assigned = false)
{
    const auto failed = failedStep(app, failure);
    if (!openWorkspaceItem(app, 4, failure))
        return false;
    QQuickItem *create = app.waitFor("newRoutineButton", {}, 5000);
    if (!app.click(create ? create : app.waitFor("createFirstRoutineButton")) || !app.type(app.waitFor("nameField"), name))
        return failed("the workout library opened no editor");
    for (const QString &preset : presets) {
        if (!app.clickNamed("addExerciseButton") || !app.clickNamed("entry:base"))
            return failed("the add menu did not offer a base exercise");
        QQuickItem *row = app.waitFor("presetRow_" + preset);
        if (!app.waitStill(row))
            return failed("the preset list has no " + preset.toStdString());
        // The row's middle holds its tag chips, which take a tap of their own.
        app.clickAt(row, QPointF(row->width() * 0.75, 16));
        QQuickItem *prescription = app.waitFor("prescriptionWide");
        const QList<QQuickItem *> sets = prescription ? app.findAll("setsField", prescription) : QList<QQuickItem *>{};
        const QList<QQuickItem *> range = prescription ? app.findAll("rangeField", prescription) : QList<QQuickItem *>{};
        if (sets.isEmpty() || range.isEmpty() || !app.type(sets.first(), "3") || !app.type(range.first(), "8-12"))
            return failed("the exercise editor took no prescription");
        if (!app.clickNamed("doneButton") || !app.waitUntil([&app] { return !app.find("requiredInput"); }))
            return failed("the exercise editor did not close");
    }
    // The assigned users' pencil opens the coach's clients as a picker.
    if (assigned) {
        if (!app.clickNamed("assignedUsersEdit") || !app.waitFor("coachUsersPage") || !app.clickNamed("rowCheckbox")
            || !app.clickNamed("confirmSelectionButton") || !app.waitFor("nameField"))
            return failed("the client could not be assigned");
        if (!app.waitFor("assignedUsersHeader", "1 Assigned user"))
            return failed("the workout is not the client's");
        assignedRoadSettle(app, 500);
        app.screenshot("coach-assigned-00-assigned-in-editor");
    }
    if (!app.clickNamed("doneButton") || !app.waitUntil([&app] { return !app.find("nameField"); }, 20000))
        return failed("the workout editor did not close on save");
    return true;
}

/// In the workspace's program library: a new program whose first day runs the workout, picked for the day from the
/// routine list that a tap on the day opens; ends on the program library.
bool writeProgram(RoadDriver &app, const std::string &workoutId, std::string &failure)
{
    const auto failed = failedStep(app, failure);
    if (!openWorkspaceItem(app, 3, failure))
        return false;
    if (!app.clickNamed("createScheduleButton") || !app.waitFor("gridCell_0", {}, 20000))
        return failed("the program library opened no schedule editor");
    if (!app.clickNamed("gridCell_0") || !app.waitFor("routinePickerPage"))
        return failed("a tap on the day opened no routine list");
    assignedRoadSettle(app, 500);
    app.screenshot("coach-assigned-02-pick-routine");
    if (!app.clickNamed("pagedRoutine_" + QString::fromStdString(workoutId)) || !app.waitFor("editScheduleView"))
        return failed("the routine list picked no workout");
    if (!app.waitUntil([&] {
            const QQuickItem *day = app.find("gridCell_0");
            return day && day->property("hasEntry").toBool();
        }))
        return failed("the day took no workout");
    assignedRoadSettle(app, 500);
    app.screenshot("coach-assigned-03-program");
    if (!app.clickNamed("doneEditing") || !app.waitFor("coachSchedulesListPage", {}, 20000))
        return failed("the program was not saved");
    return true;
}

} // namespace

TEST(Coaching, ACoachsWorkoutReachesTheClientThroughTheProgramStartedForThem)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(app.resize(1600, 900));

    // 1. The coach: an invited client, two workouts of their own, a program of the first started for the client.
    ASSERT_TRUE(foundRoadOrganisation(app, "ada@example.com", failure, RoadDemoContent::without)) << failure;
    QString link;
    ASSERT_TRUE(inviteRoadClientAndClose(app, link, failure)) << failure;
    ASSERT_TRUE(writeWorkout(app, kProgramWorkout, {"catalogue-preset-barbell-row", "catalogue-preset-barbell-bench-press"}, failure))
        << failure;
    ASSERT_TRUE(writeWorkout(app, kPrivateWorkout, {"catalogue-preset-barbell-back-squat"}, failure)) << failure;
    ASSERT_TRUE(writeWorkout(app, kAssignedWorkout, {"catalogue-preset-arm-circles"}, failure, true)) << failure;
    assignedRoadSettle(app);
    app.screenshot("coach-assigned-01-workouts");
    ASSERT_TRUE(writeProgram(app, storedRoutineId(kProgramWorkout), failure)) << failure;

    ASSERT_TRUE(openWorkspaceItem(app, 2, failure)) << failure;
    ASSERT_TRUE(app.clickNamed("cellText", "Anna Berg")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("coachClientPage", {}, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("scheduleMenuButton")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("startExistingSchedule")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("coachSchedulesListPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("cellText", "My Custom Program")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("doneEditing", {}, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("clientSchedules", {}, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitForText("My Custom Program")) << app.shownNames().toStdString();
    assignedRoadSettle(app);
    app.screenshot("coach-assigned-04-started-for-client");
    const std::string privateId = storedRoutineId(kPrivateWorkout);
    const std::string assignedId = storedRoutineId(kAssignedWorkout);
    ASSERT_FALSE(privateId.empty());
    ASSERT_FALSE(assignedId.empty());
    ASSERT_TRUE(openWorkspaceItem(app, 0, failure)) << failure;
    ASSERT_TRUE(signOut(app, failure, false)) << failure;

    // 2. The client, from the invitation's link: today's workout is the coach's, and it loads.
    ASSERT_TRUE(signInFromRoadLink(app, link, failure)) << failure;
    QQuickItem *today = app.waitFor("todayCard", {}, 20000);
    ASSERT_TRUE(today) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&] {
        const QList<QQuickItem *> names = app.findAll("routineName", today);
        return !names.isEmpty() && names.first()->property("text").toString() == QLatin1String(kProgramWorkout);
    }, 20000)) << "today's workout is loaded; " << app.shownNames().toStdString();
    EXPECT_FALSE(app.findText("Workout could not be loaded")) << "nor is an upcoming one left unloaded";
    assignedRoadSettle(app);
    app.screenshot("coach-assigned-05-client-home");

    // 3. The workout the coach assigned is listed; the private one is nowhere to be read: not listed, and its link
    // finds nothing.
    ASSERT_TRUE(app.clickNamed("largeTab2")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("pagedRoutine_catalogue-routine-full-body-foundations", {}, 20000)) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("pagedRoutine_" + QString::fromStdString(assignedId))) << "the assigned workout is listed";
    EXPECT_FALSE(app.find("pagedRoutine_" + QString::fromStdString(privateId))) << "the private workout is not listed";
    assignedRoadSettle(app);
    app.screenshot("coach-assigned-06-client-workouts");
    EXPECT_FALSE(clientReads("anna@example.com", privateId)) << "the back end refuses the private workout to the client";
    EXPECT_TRUE(clientReads("anna@example.com", assignedId)) << "and lets the client read the assigned one";
    ASSERT_TRUE(openLocation(app, "/content/routines/" + QString::fromStdString(privateId)));
    ASSERT_TRUE(app.waitFor("notFoundView")) << app.shownNames().toStdString();
    EXPECT_FALSE(app.findText(kPrivateWorkout));
    assignedRoadSettle(app);
    app.screenshot("coach-assigned-07-private-not-found");
    ASSERT_TRUE(app.clickNamed("findOtherWorkouts")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("largeTab0")) << app.shownNames().toStdString();

    // 4. Today's workout opens, starts and is trained: the overview's second exercise opens at the first click.
    ASSERT_TRUE(app.clickNamed("viewButton", {}, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("startWorkout", {}, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitForText(kProgramWorkout)) << "the routine page shows the workout, not its skeleton";
    assignedRoadSettle(app);
    app.screenshot("coach-assigned-08-routine-page");
    ASSERT_TRUE(app.clickNamed("startWorkout"));
    ASSERT_TRUE(app.waitFor("workoutPage", {}, 20000)) << app.shownNames().toStdString();
    QQuickItem *rowPage = nullptr;
    ASSERT_TRUE(app.waitUntil([&] { return (rowPage = firstNamedLike(app.find("playablePages"), "BaseExercisePlayerPage-")) != nullptr; }))
        << app.shownNames().toStdString();
    const QString rowPageName = rowPage->objectName();
    ASSERT_TRUE(logSet(app, rowPageName, 0, "10", "40", failure)) << failure;
    ASSERT_TRUE(showExercise(app, "Barbell Bench Press"));
    QQuickItem *pulldown = nullptr;
    ASSERT_TRUE(app.waitUntil([&] {
        for (QQuickItem *title : app.findAll("exerciseName", app.find("playablePages")))
            if (title->property("text").toString() == QLatin1String("Barbell Bench Press"))
                pulldown = title;
        return pulldown != nullptr;
    })) << "the first click on the overview's row shows its exercise";
    assignedRoadSettle(app);
    app.screenshot("coach-assigned-09-workout");
    ASSERT_TRUE(finishWorkout(app, failure)) << failure;
    assignedRoadSettle(app, 2500);
    EXPECT_FALSE(app.find("completionDialog")) << "the log comes first, on its own";
    app.screenshot("coach-assigned-10-log");
    ASSERT_TRUE(leaveLog(app, failure)) << failure;
    // The program's one week is done with its one workout: the App says so once the log is left, once.
    ASSERT_TRUE(app.waitForText("1. Cycle of My Custom Program done!", 20000)) << app.shownNames().toStdString();
    assignedRoadSettle(app, 500);
    app.screenshot("coach-assigned-11-cycle-done");
    ASSERT_TRUE(app.clickNamed("completionConfirm")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("completionDialog") == nullptr; })) << app.shownNames().toStdString();
    assignedRoadSettle(app, 2000);
    EXPECT_FALSE(app.find("completionDialog")) << "the completion is acknowledged once";
    // The log closed onto the routine page the workout started from.
    ASSERT_TRUE(app.clickNamed("backAction")) << app.shownNames().toStdString();
    ASSERT_TRUE(signOut(app, failure)) << failure;

    // 5. The coach finds the finished workout on the client's feed and opens its log.
    ASSERT_TRUE(signIn(app, "ada@example.com", kRoadPassword, failure, "coachHomePage")) << failure;
    ASSERT_TRUE(openWorkspaceItem(app, 2, failure)) << failure;
    ASSERT_TRUE(app.clickNamed("cellText", "Anna Berg")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("coachClientPage", {}, 20000)) << app.shownNames().toStdString();
    // The statistics' logged exercises, below the first screen, show the workout's exercises once scrolled to.
    ASSERT_TRUE(app.waitUntil([&app] { return scrollIntoView(app, "loggedExercisesRows"); }, 20000))
        << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitUntil([&app] {
        QQuickItem *row = firstNamedLike(app.find("loggedExercisesRows"), "presetStatisticsRow_");
        const auto counts = row ? row->findChildren<QQuickItem *>("countsText") : QList<QQuickItem *>{};
        return !counts.isEmpty() && !counts.front()->property("text").toString().isEmpty();
    })) << "a logged exercise's row, made as it is scrolled to; " << app.shownNames().toStdString();
    assignedRoadSettle(app);
    app.screenshot("coach-assigned-12a-client-statistics");
    ASSERT_TRUE(scrollToClientFeed(app)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitForText("Workout Completed", 20000)) << "the client's feed; " << app.shownNames().toStdString();
    assignedRoadSettle(app);
    app.screenshot("coach-assigned-12-client-feed");
    ASSERT_TRUE(app.clickNamed("clientActivityListItem")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("workoutLogPage", {}, 20000)) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitUntil([&app] {
        const QQuickItem *name = app.find("workoutName");
        return name && name->property("text").toString().startsWith(QLatin1String(kProgramWorkout));
    })) << "the log of the coach's workout";
    EXPECT_TRUE(app.find("athleteName")) << "names the client who trained it";
    assignedRoadSettle(app);
    app.screenshot("coach-assigned-13-coach-reads-log");
}
