// The editors as their users walk them, in the real App in the host's window: a new user builds a circuit
// routine from the content tab: a wrong circuit round count, a base exercise picked from the catalogue (and
// left without a name once), a superset of two presets dragged to the top, and a save that fails once; then
// opens it from the content list, takes an exercise out during its workout for the routine too, and finds the
// routine page changed after the finish. A coach of an organisation filters the exercise library, writes a
// preset of their own that outlives a killed App, copies a colleague's and deletes their own.

#include "road-steps.h"
#include "support/event-loop.h"

#include "backend/accounts/account-store.h"
#include "backend/dataconnect/operation-rows.h"
#include "backend/dataconnect/relational-store.h"
#include "backend/documents/document-store.h"
#include "backend/sqlite-database.h"
#include "host/services/backend/backend-host.h"

#include <QFile>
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

/// The signed-in account's stored routine of this name: its id and the names of its exercises at the top of
/// its list, in their order; none while there is no such routine.
struct StoredRoutine {
    std::string id;
    QStringList exercises;
};
std::optional<StoredRoutine> storedRoutine(const std::string &name)
{
    return onBackend<std::optional<StoredRoutine>>([name](movara::host::BackendHost &backend, const std::string &uid) {
               movara::backend::SqliteStatement rows(backend.relational().database(),
                                                     R"sql(SELECT r."id", e."name" FROM "routines" r
                                                           LEFT JOIN "routineExercises" e
                                                             ON e."routineId" = r."id" AND e."parentExerciseId" IS NULL
                                                           WHERE r."name" = ? AND r."creatorUid" = ?
                                                           ORDER BY e."orderIndex")sql");
               rows.bind(name).bind(uid);
               std::optional<StoredRoutine> routine;
               while (rows.step()) {
                   if (!routine)
                       routine = StoredRoutine{rows.text(0), {}};
                   if (!rows.isNull(1))
                       routine->exercises << QString::fromStdString(rows.text(1));
               }
               return routine;
           })
        .value_or(std::nullopt);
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
    // A group's name stands in its help item, which titles the help with it.
    for (QQuickItem *name : rows)
        names << name->property(name->property("text").isValid() ? "text" : "helpTitle").toString();
    return names;
}

/// Which of `names` the routine page shows as a text of its own, top to bottom.
QStringList shownOnRoutinePage(RoadDriver &app, const QStringList &names)
{
    QList<QQuickItem *> shown;
    std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
        if (!item->isVisible())
            return;
        if (names.contains(item->property("text").toString()))
            shown << item;
        for (QQuickItem *child : item->childItems())
            collect(child);
    };
    if (QQuickItem *page = app.find(QStringLiteral("routinePage")))
        collect(page);
    std::stable_sort(shown.begin(), shown.end(),
                     [](QQuickItem *a, QQuickItem *b) { return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y(); });
    QStringList found;
    for (QQuickItem *item : shown)
        if (!found.contains(item->property("text").toString()))
            found << item->property("text").toString();
    return found;
}

/// Taps the row of the preset in the shown preset list once it stands still.
bool tapPresetRow(RoadDriver &app, const QString &presetId)
{
    QQuickItem *row = app.waitFor(QStringLiteral("presetRow_") + presetId);
    if (!app.waitStill(row))
        return false;
    // The row's middle holds its tag chips, which take a tap of their own: the tap goes to the name's line.
    app.clickAt(row, QPointF(row->width() * 0.75, 16));
    return true;
}

/// Picks a catalogue preset in the "Select an Exercise" list that the add menu opens.
bool pickPreset(RoadDriver &app, const QString &presetId)
{
    if (!app.waitFor(QStringLiteral("presetList")) || !tapPresetRow(app, presetId))
        return false;
    return app.waitUntil([&] { return !app.find(QStringLiteral("presetList")); }, 5000);
}

constexpr const char *kRoutineName = "Road Circuit";
/// The routine's exercises once the superset is dragged first.
const QStringList kRoutineExercises{QStringLiteral("Press and Row"), QStringLiteral("Back Squat")};

bool clickOpens(RoadDriver &app, const QString &name, const std::function<bool()> &opened);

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

    // The superset dragged above the first exercise.
    QQuickItem *superset = nullptr;
    QQuickItem *topGap = nullptr;
    ASSERT_TRUE(app.waitUntil([&] { return (superset = app.find("item:1")) && (topGap = app.find("gap:0")); }))
        << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitStill(superset));
    const QPointF above = topGap->mapToScene(QPointF(topGap->width() / 2, topGap->height() / 2));
    app.drag(superset, QPointF(superset->width() / 2, superset->height() / 2), above, 20);
    ASSERT_TRUE(app.waitUntil([&] { return listedExercises(app) == QStringList{"Press and Row", "Back Squat"}; }))
        << listedExercises(app).join(", ").toStdString();
    app.screenshot("editors-08-superset-dragged-first");

    // The first save fails in the back end: the editor says so and keeps every edit; the second is stored once.
    ASSERT_TRUE(onBackend<bool>([](movara::host::BackendHost &backend, const std::string &) {
        backend.relational().failNextRun("UpsertRoutineWithEmbedding");
        return true;
    }));
    ASSERT_TRUE(app.clickNamed("doneButton"));
    QQuickItem *okay = app.waitFor("dialogButton_Okay");
    app.screenshot("editors-09-save-failed");
    ASSERT_TRUE(okay) << "the failed save is reported: " << app.shownNames().toStdString();
    EXPECT_EQ(storedRoutines(kRoutineName), 0);
    ASSERT_TRUE(app.click(okay));
    ASSERT_TRUE(app.waitUntil([&] { return !app.find("dialogButton_Okay"); })) << app.shownNames().toStdString();
    EXPECT_EQ(listedExercises(app), (QStringList{"Press and Row", "Back Squat"})) << "the editor keeps the order";
    EXPECT_TRUE(app.findText(kRoutineName)) << "the editor keeps the name";
    QQuickItem *keptRounds = app.find("roundsField");
    EXPECT_TRUE(keptRounds && inside(app, "roundsField", "textField")
                && inside(app, "roundsField", "textField")->property("text").toString() == "4")
        << "the editor keeps the rounds";
    ASSERT_TRUE(clickOpens(app, "doneButton", [&] { return storedRoutines(kRoutineName) > 0; }));
    ASSERT_TRUE(app.waitUntil([&] { return !app.find("dragListRows"); })) << app.shownNames().toStdString();
    EXPECT_EQ(storedRoutines(kRoutineName), 1) << "stored once";
    const std::optional<StoredRoutine> saved = storedRoutine(kRoutineName);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->exercises, kRoutineExercises) << "stored in the dragged order";

    // The saved routine is found in the content list, and its page shows the order it was saved in.
    const QString routineRow = QStringLiteral("pagedRoutine_") + QString::fromStdString(saved->id);
    ASSERT_TRUE(app.type(app.waitFor("searchField"), kRoutineName));
    ASSERT_TRUE(clickOpens(app, routineRow, [&] { return app.find("routinePage") != nullptr; })) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&] { return shownOnRoutinePage(app, kRoutineExercises) == kRoutineExercises; }))
        << shownOnRoutinePage(app, kRoutineExercises).join(", ").toStdString();
    ASSERT_TRUE(app.waitFor("startWorkout")) << app.shownNames().toStdString();
    app.screenshot("editors-20-saved-routine-page");

    // During the workout the squat is taken out, for this routine's future workouts too.
    ASSERT_TRUE(app.clickNamed("startWorkout"));
    ASSERT_TRUE(app.waitFor("workoutPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("editWorkoutButton"));
    ASSERT_TRUE(app.waitUntil([&] { return listedExercises(app) == kRoutineExercises; }))
        << listedExercises(app).join(", ").toStdString();
    // An item's actions are drawn until first used: the first click on the delete symbol makes the buttons
    // and clicks that one.
    QQuickItem *squatActions = inside(app, "item:1", "itemActions");
    ASSERT_TRUE(squatActions && app.waitStill(squatActions)) << app.shownNames().toStdString();
    // The middle of the delete symbol, the first of the two 48-pixel buttons.
    app.clickAt(squatActions, QPointF(24, squatActions->height() / 2));
    ASSERT_TRUE(app.clickNamed("dialogButton_Confirm")) << "the delete asks first: " << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&] { return listedExercises(app) == QStringList{"Press and Row"}; }))
        << listedExercises(app).join(", ").toStdString();
    app.screenshot("editors-21-workout-editor");
    ASSERT_TRUE(app.clickNamed("doneButton"));
    QQuickItem *update = app.waitFor("dialogButton_Update routine");
    app.screenshot("editors-22-update-routine-question");
    ASSERT_TRUE(update) << app.shownNames().toStdString();
    ASSERT_TRUE(app.click(update));
    ASSERT_TRUE(app.waitUntil([&] {
        const std::optional<StoredRoutine> routine = storedRoutine(kRoutineName);
        return routine && routine->exercises == QStringList{"Press and Row"};
    })) << "the routine is updated in the back end";
    EXPECT_EQ(storedRoutines(kRoutineName), 1) << "updated in place, not copied";
    ASSERT_TRUE(app.waitUntil([&] { return !app.find("dragListRows") && app.find("workoutPage"); })) << app.shownNames().toStdString();
    // The running workout goes on without the squat.
    EXPECT_TRUE(app.waitUntil([&] {
        QQuickItem *overview = app.find("overviewList");
        const QList<QQuickItem *> rows = overview ? app.findAll("exerciseName", overview) : QList<QQuickItem *>{};
        return !rows.isEmpty() && std::none_of(rows.begin(), rows.end(), [](QQuickItem *row) {
            return row->property("text").toString() == "Back Squat";
        });
    })) << "the overview drops the removed exercise";
    app.screenshot("editors-23-workout-after-update");

    ASSERT_TRUE(app.clickNamed("overviewFinish"));
    ASSERT_TRUE(app.clickNamed("dialogButton_Finish"));
    ASSERT_TRUE(app.waitFor("workoutLogPage", {}, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("doneButton"));
    ASSERT_TRUE(app.waitFor("routinePage")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitUntil([&] { return shownOnRoutinePage(app, kRoutineExercises) == QStringList{"Press and Row"}; }))
        << "the routine page shows the change: " << shownOnRoutinePage(app, kRoutineExercises).join(", ").toStdString();
    app.screenshot("editors-24-routine-page-after-workout");
}

namespace {

/// Where the first half of the coach's walk, which is killed, says that its preset is stored.
constexpr const char *kPresetSavedMarker = "MOVARA_EDITORS_PRESET_SAVED_MARKER";
constexpr const char *kCoachPresetName = "Road Dumbbell Squat";
constexpr const char *kColleaguePresetId = "road-colleague-tempo-squat";
constexpr const char *kColleaguePresetName = "Tempo Goblet Squat";

/// Makes the signed-in account a coach of the road's organisation, whose colleague Mara has written a public
/// preset there before: a squat with dumbbells for the front thighs.
bool seedCoachWithColleaguesPreset()
{
    using movara::backend::DocumentWrite;
    using movara::backend::Json;
    return runForSignedInUser([](movara::host::BackendHost &backend, const std::string &coach) {
        const std::string mara = backend.accounts().signUp("mara@example.com", kRoadPassword.toStdString()).uid;
        backend.documents().commitAsServer({
            {DocumentWrite::Kind::set, "Organizations/road-gym", {{"id", "road-gym"}, {"name", "Road Gym"}}, true},
            {DocumentWrite::Kind::update, "Users/" + coach,
             {{"isCoach", true}, {"organizationId", "road-gym"}, {"username", "Ada Coach"}}, false},
            {DocumentWrite::Kind::set, "Users/" + mara,
             {{"uid", mara}, {"email", "mara@example.com"}, {"username", "Mara Jensen"}, {"isCoach", true},
              {"organizationId", "road-gym"}},
             true},
        });
        const Json preset = {{"id", kColleaguePresetId},
                             {"name", kColleaguePresetName},
                             {"description", "Three seconds down, one up, a dumbbell held at the chest."},
                             {"createdBy", mara},
                             {"availability", "public"},
                             {"organizationId", "road-gym"},
                             {"isWeighted", true},
                             {"muscleGroups", Json::array({"Quadrizeps", "Gluteus"})},
                             {"equipment", Json::array({"Dumbbells"})},
                             {"requiresEquipment", true},
                             {"embeddingText", std::string(kColleaguePresetName)}};
        backend.relational().execute({mara, std::string("road-gym"), true}, "UpsertPreset",
                                     movara::backend::dataconnect::declaredVariables("UpsertPreset", preset));
    });
}

/// The coach's stored preset of this name: its id, progressions and common mistakes as the back end holds
/// them (empty texts where a column is empty); none while there is no such preset.
struct StoredPreset {
    std::string id;
    std::string progressions;
    std::string commonMistakes;
    bool isWeighted = false;
};
std::optional<StoredPreset> storedPreset(const std::string &name)
{
    return onBackend<std::optional<StoredPreset>>([name](movara::host::BackendHost &backend, const std::string &uid) {
               movara::backend::SqliteStatement row(
                   backend.relational().database(),
                   R"sql(SELECT "id", COALESCE("progressions", ''), COALESCE("commonMistakes", ''), COALESCE("isWeighted", 0)
                         FROM "presets" WHERE "name" = ? AND "createdBy" = ?)sql");
               row.bind(name).bind(uid);
               if (!row.step())
                   return std::optional<StoredPreset>();
               return std::optional<StoredPreset>(StoredPreset{row.text(0), row.text(1), row.text(2), row.integer(3) != 0});
           })
        .value_or(std::nullopt);
}

/// Clicks the item named `name` once and waits until `opened` holds: a click that goes astray fails the step.
bool clickOpens(RoadDriver &app, const QString &name, const std::function<bool()> &opened)
{
    return app.clickNamed(name) && app.waitUntil(opened, 5000);
}

/// Ticks the check box of the flag row named `flag` in the preset editor.
bool tickFlag(RoadDriver &app, const QString &flag)
{
    if (!app.waitFor(flag) && !app.clickNamed(QStringLiteral("configHeader")))
        return false;
    return app.click(inside(app, flag, QStringLiteral("checkboxField")));
}

/// Opens the library's filter sheet, ticks the front thighs and dumbbells in it and applies them.
bool filterForThighsAndDumbbells(RoadDriver &app, std::string &failure)
{
    if (!tickLibraryFilters(app, "Quadrizeps", "Dumbbells", failure))
        return false;
    app.screenshot("editors-10-library-filter-sheet");
    if (!app.clickNamed("applyFilters") || !app.waitUntil([&] { return !app.find("applyFilters"); }))
        return failedStep(app, failure)("the filters were not applied");
    return true;
}

/// Types `text` into the library's search field and waits until the row of `presetId` shows.
bool searchLibrary(RoadDriver &app, const QString &text, const QString &presetId)
{
    return app.type(app.waitFor("searchField"), text) && app.waitFor(QStringLiteral("presetRow_") + presetId);
}

/// Opens the preset's page from its row in the library.
bool openPresetRow(RoadDriver &app, const QString &presetId)
{
    return tapPresetRow(app, presetId) && app.waitFor("presetContent");
}

/// From the preset's page, its menu's "Edit": the preset editor, loaded.
bool editShownPreset(RoadDriver &app)
{
    return app.clickNamed("presetMenuButton") && app.clickNamed("presetMenu_edit") && app.waitFor("editorScroller")
           && app.waitUntil([&] { return app.find("nameInput") != nullptr; });
}

/// Writes the coach's preset in the open editor: its name, two flags, the muscle groups, the dumbbells, a
/// common mistake and a progression.
bool fillCoachPreset(RoadDriver &app, std::string &failure)
{
    const auto failed = failedStep(app, failure);
    if (!app.type(app.waitFor("nameInput"), kCoachPresetName))
        return failed("no name field");
    if (!tickFlag(app, "isWeightedInput") || !tickFlag(app, "isBilateralInput"))
        return failed("the flags could not be ticked");
    if (!app.find("infoContent") && !app.clickNamed("infoHeader"))
        return failed("the exercise information could not be opened");
    if (!clickOpens(app, "addCommonMistake", [&] { return app.find("mistakeTitleField") != nullptr; }))
        return failed("no common mistake could be added");
    app.screenshot("editors-13-common-mistake");
    if (!app.type(app.waitFor("mistakeTitleField"), "Knees cave in")
        || !app.type(app.find("mistakeSolutionField"), "Push the knees out over the toes"))
        return failed("the common mistake could not be written");
    if (!app.clickNamed("saveMistake") || !app.waitFor("commonMistake0"))
        return failed("the common mistake was not kept");
    if (!clickOpens(app, "editMuscleGroups", [&] { return app.find("chip_Quadrizeps") != nullptr; })
        || !app.clickNamed("chip_Quadrizeps"))
        return failed("the muscle groups could not be chosen");
    app.screenshot("editors-12-preset-muscle-groups");
    app.pressKey(Qt::Key_Escape);
    if (!app.waitUntil([&] { return !app.find("chip_Quadrizeps"); }))
        return failed("the muscle-group sheet stayed open");
    if (!clickOpens(app, "editEquipment", [&] { return app.find("equipmentTile_Dumbbells") != nullptr; })
        || !app.clickNamed("equipmentTile_Dumbbells") || !app.clickNamed("equipmentDone")
        || !app.waitFor("equipmentChip_Dumbbells"))
        return failed("the dumbbells could not be chosen");
    // A click while the dialog still fades out would land on its dimmer.
    if (!app.waitUntil([&] { return !app.find("equipmentDialog"); }))
        return failed("the equipment dialog stayed open");
    if (!app.find("addProgression")
        && !clickOpens(app, "progressionsHeader", [&] { return app.find("addProgression") != nullptr; }))
        return failed("the progressions could not be opened");
    // A progression is a preset of its own, written in an editor over the whole window.
    QQuickItem *levelName = nullptr;
    if (!clickOpens(app, "addProgression", [&] { return (levelName = inside(app, "customDialogBody", "nameInput")) != nullptr; }))
        return failed("no progression could be added");
    if (!app.type(levelName, "Single-Leg Dumbbell Squat"))
        return failed("the progression could not be named");
    app.screenshot("editors-14-progression-editor");
    if (!app.click(inside(app, "customDialogBody", "doneButton"))
        || !app.waitUntil([&] { return !app.find("customDialogBody") && app.find("progressionCard0"); }))
        return failed("the progression was not kept");
    return true;
}

} // namespace

// The first half of the coach's walk, run as a program of its own by the walk below (skipped otherwise): the
// coach filters the library, writes a preset with a progression and a common mistake, saves it, says so once
// the back end holds it, and waits to be killed.
TEST(EditorsKilled, SavesACoachsPresetAndWaitsToBeKilled)
{
    const QString marker = qEnvironmentVariable(kPresetSavedMarker);
    if (marker.isEmpty())
        GTEST_SKIP() << "run by Editors.ACoachWritesAPresetThatOutlivesAKillAndCopiesAColleagues";
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "coach-editor@example.com", failure)) << failure;
    ASSERT_TRUE(seedCoachWithColleaguesPreset());

    ASSERT_TRUE(app.clickNamed("largeTab2"));
    ASSERT_TRUE(app.clickNamed("contentTab1")) << app.shownNames().toStdString();
    // "New Exercise" shows once the App has seen the user become a coach.
    ASSERT_TRUE(app.waitFor("newPreset", {}, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.type(app.waitFor("searchField"), "squat"));
    ASSERT_TRUE(app.waitFor("presetRow_catalogue-preset-barbell-back-squat")) << app.shownNames().toStdString();
    ASSERT_TRUE(filterForThighsAndDumbbells(app, failure)) << failure;
    ASSERT_TRUE(app.waitUntil([&] { return !app.find("presetRow_catalogue-preset-barbell-back-squat"); }))
        << "the barbell squat needs more than dumbbells";
    EXPECT_TRUE(app.waitFor(QStringLiteral("presetRow_") + kColleaguePresetId)) << app.shownNames().toStdString();
    app.screenshot("editors-11-library-filtered");

    ASSERT_TRUE(clickOpens(app, "newPreset", [&] { return app.find("nameInput") != nullptr; })) << app.shownNames().toStdString();
    ASSERT_TRUE(fillCoachPreset(app, failure)) << failure;
    app.screenshot("editors-15-preset-editor");
    std::optional<StoredPreset> stored;
    ASSERT_TRUE(clickOpens(app, "doneButton", [&] { return (stored = storedPreset(kCoachPresetName)).has_value(); }))
        << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&] { return !app.find("editorScroller") && app.find("presetList"); }))
        << "the saved editor closes: " << app.shownNames().toStdString();
    ASSERT_TRUE(writeMarkerWhole(marker, QByteArray::fromStdString(stored->id)));
    app.waitUntil([] { return false; }, 120000);
    FAIL() << "was not killed";
}

TEST(Editors, ACoachWritesAPresetThatOutlivesAKillAndCopiesAColleagues)
{
    FreshInstall install;
    ASSERT_TRUE(runUntilMarkedThenKill(install, kPresetSavedMarker, "EditorsKilled.SavesACoachsPresetAndWaitsToBeKilled"));
    QFile markerFile(install.filePath(QString::fromLatin1(kPresetSavedMarker)));
    ASSERT_TRUE(markerFile.open(QIODevice::ReadOnly));
    const QString presetId = QString::fromUtf8(markerFile.readAll());

    // Started again on the same folders: the preset is stored once, with its progression and common mistake.
    RoadDriver app;
    ASSERT_TRUE(app.waitUntil([&] { return app.find("homePage") || app.find("coachHomePage"); }, 60000))
        << app.shownNames().toStdString();
    // Read until it shows: right after the restart the back end may still be restoring the session whose
    // rows this reads. A row lost to the kill never shows, however long this waits.
    std::optional<StoredPreset> stored;
    ASSERT_TRUE(app.waitUntil([&] { return (stored = storedPreset(kCoachPresetName)).has_value(); }, 10000));
    EXPECT_EQ(stored->id, presetId.toStdString());
    EXPECT_NE(stored->commonMistakes.find("Knees cave in"), std::string::npos) << stored->commonMistakes;
    EXPECT_NE(stored->progressions.find("Single-Leg"), std::string::npos) << stored->progressions;
    EXPECT_TRUE(stored->isWeighted);

    // The library finds it through the search, and its page shows the progression and the common mistake.
    // A coach starts in the workspace; the library is the user view's.
    if (app.find("coachHomePage"))
        ASSERT_TRUE(app.clickNamed("goUserViewButton"));
    ASSERT_TRUE(app.clickNamed("largeTab2")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("contentTab1")) << app.shownNames().toStdString();
    ASSERT_TRUE(searchLibrary(app, "dumbbell squat", presetId)) << app.shownNames().toStdString();
    app.screenshot("editors-16-restarted-library-search");
    ASSERT_TRUE(openPresetRow(app, presetId)) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("progressionName", "Single-Leg Dumbbell Squat")) << app.shownNames().toStdString();
    app.screenshot("editors-17-restarted-preset-page");
    ASSERT_TRUE(app.clickNamed("presetTab_commonMistakes"));
    EXPECT_TRUE(app.waitForText("Knees cave in")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("presetBack"));

    // A colleague's preset opens in the editor as the coach's own copy.
    ASSERT_TRUE(searchLibrary(app, "tempo", kColleaguePresetId)) << app.shownNames().toStdString();
    ASSERT_TRUE(openPresetRow(app, kColleaguePresetId)) << app.shownNames().toStdString();
    ASSERT_TRUE(editShownPreset(app)) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitForText(QString::fromLatin1(kColleaguePresetName) + " - Copy")) << app.shownNames().toStdString();
    app.screenshot("editors-18-colleagues-preset-as-copy");
    ASSERT_TRUE(app.clickNamed("backButton"));
    ASSERT_TRUE(app.clickNamed("dialogButton_Discard")) << "the unsaved copy asks: " << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&] { return !app.find("editorScroller"); })) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("presetBack"));

    // The own preset deleted from its editor's menu leaves the library and the back end.
    ASSERT_TRUE(searchLibrary(app, "dumbbell squat", presetId)) << app.shownNames().toStdString();
    ASSERT_TRUE(openPresetRow(app, presetId)) << app.shownNames().toStdString();
    ASSERT_TRUE(editShownPreset(app)) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitForText(kCoachPresetName)) << "the own preset opens as itself";
    ASSERT_TRUE(app.clickNamed("menuButton"));
    ASSERT_TRUE(app.clickNamed("deleteAction"));
    ASSERT_TRUE(app.waitFor("dialogButton_Confirm")) << app.shownNames().toStdString();
    app.screenshot("editors-19-delete-question");
    ASSERT_TRUE(app.clickNamed("dialogButton_Confirm"));
    ASSERT_TRUE(app.waitUntil([] { return !storedPreset(kCoachPresetName).has_value(); })) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&] { return !app.find("editorScroller"); })) << app.shownNames().toStdString();
}
