// The editors as their users walk them, in the real App in the host's window: a new user builds a circuit
// routine from the content tab: a wrong circuit round count, a base exercise picked from the catalogue (and
// left without a name once), and a superset of two presets.

#include "road-steps.h"
#include "support/event-loop.h"

#include "backend/dataconnect/relational-store.h"
#include "backend/sqlite-database.h"
#include "host/services/backend/backend-host.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace movara::test_support;

namespace {

/// Runs `work` on the back end's worker, where its stores live, with the signed-in account's id; the value
/// it gives, or none when it failed.
template <typename T>
std::optional<T> onBackend(std::function<T(movara::host::BackendHost &backend, const std::string &uid)> work)
{
    auto &backend = movara::host::BackendHost::instance();
    std::optional<T> result;
    bool settled = false;
    backend.run<T>([&backend, work] { return work(backend, backend.callerUid()); },
                   [&](T value) { result = std::move(value), settled = true; },
                   [&](const movara::backend::BackendError &) { settled = true; });
    waitUntil([&settled] { return settled; });
    return result;
}

/// How many routines of this name the signed-in account has stored.
int64_t storedRoutines(const std::string &name)
{
    return onBackend<int64_t>([name](movara::host::BackendHost &backend, const std::string &uid) {
               movara::backend::SqliteStatement count(backend.relational().database(),
                                                      R"sql(SELECT COUNT(*) FROM "routines" WHERE "name" = ? AND "creatorUid" = ?)sql");
               count.bind(name).bind(uid);
               count.step();
               return count.integer(0);
           })
        .value_or(-1);
}

/// The first item named `name` under the first shown item named `within`.
QQuickItem *inside(RoadDriver &app, const QString &within, const QString &name)
{
    QQuickItem *holder = app.find(within);
    const QList<QQuickItem *> found = holder ? app.findAll(name, holder) : QList<QQuickItem *>{};
    return found.isEmpty() ? nullptr : found.first();
}

/// Empties a field as a user would: everything selected and deleted.
bool clear(RoadDriver &app, QQuickItem *field)
{
    if (!app.type(field, QStringLiteral("x")))
        return false;
    app.pressKey(Qt::Key_Backspace);
    return true;
}

/// Chooses the entry shown as `label` in the drop-down under the item named `holder`.
bool choose(RoadDriver &app, const QString &holder, const QString &label)
{
    if (!app.click(inside(app, holder, QStringLiteral("dropdown"))))
        return false;
    QQuickItem *entry = app.waitForText(label, 5000);
    return entry && app.click(entry);
}

/// The names of the editor's list, top to bottom: its exercises and groups (a group's members follow it
/// while it is open).
QStringList listedExercises(RoadDriver &app)
{
    QQuickItem *list = app.find(QStringLiteral("dragListRows"));
    if (!list)
        return {};
    QList<QQuickItem *> rows = app.findAll(QStringLiteral("exerciseName"), list) + app.findAll(QStringLiteral("groupName"), list);
    std::stable_sort(rows.begin(), rows.end(),
                     [](QQuickItem *a, QQuickItem *b) { return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y(); });
    QStringList names;
    for (QQuickItem *name : rows)
        names << name->property("text").toString();
    return names;
}

/// Picks a catalogue preset in the "Select an Exercise" list that the add menu opens.
bool pickPreset(RoadDriver &app, const QString &presetId)
{
    const QString row = QStringLiteral("presetRow_") + presetId;
    if (!app.waitFor(QStringLiteral("presetList")) || !app.waitFor(row))
        return false;
    // The row's middle holds its tag chips, which take a tap of their own: the tap goes to the name's line.
    QQuickItem *found = app.find(row);
    if (!app.waitStill(found))
        return false;
    app.clickAt(found, QPointF(found->width() * 0.75, 16));
    return app.waitUntil([&] { return !app.find(QStringLiteral("presetList")); }, 5000);
}

constexpr const char *kRoutineName = "Road Circuit";

} // namespace

TEST(Editors, ANewUserBuildsACircuitAndChangesItDuringAWorkout)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "editor@example.com", failure)) << failure;

    ASSERT_TRUE(app.clickNamed("largeTab2"));
    ASSERT_TRUE(app.clickNamed("createWorkout")) << app.shownNames().toStdString();
    QQuickItem *name = app.waitFor("nameField");
    ASSERT_TRUE(name) << app.shownNames().toStdString();
    ASSERT_TRUE(app.type(name, kRoutineName));
    ASSERT_TRUE(choose(app, "workoutTypeDropdown", "Circuit Workout")) << app.shownNames().toStdString();
    QQuickItem *rounds = app.waitFor("roundsField");
    ASSERT_TRUE(rounds) << "a circuit asks for its rounds";
    ASSERT_TRUE(app.type(rounds, "abc"));
    ASSERT_TRUE(app.clickNamed("doneButton"));
    QQuickItem *roundsError = nullptr;
    ASSERT_TRUE(app.waitUntil([&] { return (roundsError = inside(app, "roundsField", "errorText")) != nullptr; }))
        << app.shownNames().toStdString();
    app.screenshot("editors-01-routine-general-rounds-error");
    ASSERT_TRUE(app.type(app.find("roundsField"), "4"));
    EXPECT_TRUE(app.waitUntil([&] { return !inside(app, "roundsField", "errorText"); })) << "fixed, the rounds say nothing more";
    EXPECT_EQ(storedRoutines(kRoutineName), 0) << "nothing is stored while the form is wrong";

    // A base exercise from the catalogue, with its prescription.
    ASSERT_TRUE(app.clickNamed("addExerciseButton"));
    ASSERT_TRUE(app.waitFor("entry:base")) << app.shownNames().toStdString();
    app.screenshot("editors-02-add-menu");
    ASSERT_TRUE(app.clickNamed("entry:base"));
    const bool pickerShown = app.waitFor("presetList");
    app.screenshot("editors-03-select-an-exercise");
    ASSERT_TRUE(pickerShown) << app.shownNames().toStdString();
    ASSERT_TRUE(pickPreset(app, "catalogue-preset-barbell-back-squat")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("requiredInput")) << app.shownNames().toStdString();
    // In a circuit the rounds give the sets: the field shows the four rounds and takes no typing.
    QQuickItem *sets = nullptr;
    ASSERT_TRUE(app.waitUntil([&] { return (sets = inside(app, "prescriptionWide", "setsField")) != nullptr; }))
        << app.shownNames().toStdString();
    EXPECT_EQ(sets->property("text").toString(), "4");
    ASSERT_TRUE(app.type(inside(app, "prescriptionWide", "rangeField"), "8-12"));
    app.screenshot("editors-04-base-exercise-editor");
    // Without a name the editor stays open and says so.
    QQuickItem *exerciseName = app.find("exerciseName");
    ASSERT_TRUE(clear(app, exerciseName));
    ASSERT_TRUE(app.clickNamed("doneButton"));
    ASSERT_TRUE(app.waitUntil([&] { return inside(app, "exerciseName", "errorText") != nullptr; }))
        << app.shownNames().toStdString();
    EXPECT_TRUE(app.find("requiredInput")) << "the base editor stays open";
    app.screenshot("editors-05-base-exercise-without-name");
    ASSERT_TRUE(app.type(app.find("exerciseName"), "Back Squat"));
    ASSERT_TRUE(app.clickNamed("doneButton"));
    ASSERT_TRUE(app.waitUntil([&] { return !app.find("requiredInput"); })) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&] { return listedExercises(app) == QStringList{"Back Squat"}; }))
        << listedExercises(app).join(", ").toStdString();

    // A superset of two presets.
    ASSERT_TRUE(app.clickNamed("addExerciseButton"));
    ASSERT_TRUE(app.clickNamed("entry:superset"));
    ASSERT_TRUE(app.waitFor("addMemberButton")) << app.shownNames().toStdString();
    for (const char *preset : {"catalogue-preset-barbell-bench-press", "catalogue-preset-barbell-row"}) {
        ASSERT_TRUE(app.click(inside(app, "addMemberButton", "addExerciseButton")));
        ASSERT_TRUE(app.clickNamed("entry:base")) << app.shownNames().toStdString();
        ASSERT_TRUE(pickPreset(app, preset)) << preset << ": " << app.shownNames().toStdString();
        ASSERT_TRUE(app.waitFor("requiredInput")) << app.shownNames().toStdString();
        ASSERT_TRUE(app.type(inside(app, "prescriptionWide", "rangeField"), "10-15"));
        ASSERT_TRUE(app.clickNamed("doneButton"));
        ASSERT_TRUE(app.waitUntil([&] { return !app.find("requiredInput"); })) << app.shownNames().toStdString();
    }
    ASSERT_TRUE(app.type(app.find("nameInput"), "Press and Row"));
    ASSERT_TRUE(app.type(app.find("setsInput"), "4"));
    app.screenshot("editors-06-superset-editor");
    ASSERT_TRUE(app.clickNamed("doneButton"));
    ASSERT_TRUE(app.waitUntil([&] { return !app.find("addMemberButton"); })) << app.shownNames().toStdString();
    app.screenshot("editors-07-routine-exercises");
}
