// The editors' four heaviest moments in the real App, each as the median over several runs of the program (each
// run a fresh install: a new user of the road's organisation, a routine of 30 catalogue exercises of the user's
// own, and 10,000 generated public presets beside the shipped catalogue):
//   editor-open       "Edit" on the routine's page until the editor shows its general form, its 30 exercises
//                     and, on this wide window, the first rows of the exercise library beside them
//   editor-save       the done button, after a rename, until the editor has closed and the new name is stored
//   library-page      a click on "Exercises" in the content tab until the library's first page shows its rows
//   filtered-search   "Apply" in the filter sheet over the search "squat", with the front thighs and dumbbells
//                     ticked, until the filtered rows replace the unfiltered ones
// Beside each, in the same run: what the App asked the relational store during the step, replayed directly on
// SQLite. Every operation the store ran is recorded with its variables as they arrived; after the step each one
// becomes the store's own statement, prepared on a connection of the benchmark's and bound as the store binds
// it, and the statements are stepped in the same order (preparing them is not timed, as the store keeps its
// statements prepared too). Where the step ends in a shown list, a bare Qt Quick ListView of as many plain rows
// (a name and a line of text on a card) is opened to its first frame as well, since no query alone draws
// anything:
//   editor-open       the routine read with its exercises by id (the editor is handed the routine its page
//                     holds, so this read is added when the editor did not ask it) and the library's first rows
//                     beside it, plus a bare ListView of the routine's 30 rows
//   editor-save       the save's writes (routine row, exercise rows, assignments) and the reads of the lists
//                     that show the saved routine again
//   library-page      the first page's read, plus a bare ListView of its rows
//   filtered-search   the filtered search's reads
// Each ratio is the App's median over the direct median: the cost of everything around the SQL and the rows.
// Replayed writes store the same rows again, which changes nothing the App reads afterwards. Each run also
// writes on stderr which operations each step asked and the step's window on the monotonic clock, to cut a
// profile of a run ("--one-run") to one step.
//
//   QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software build-release/bin/editors_road_benchmark [runs]   (5 by default)

#include "bound-operation.h"
#include "first-frame.h"
#include "process-runs.h"

#include "backend/catalogue/catalogue-install.h"
#include "backend/dataconnect/operation-rows.h"
#include "backend/dataconnect/relational-store.h"
#include "e2e/road-steps.h"
#include "host/services/backend/backend-host.h"

#include <sqlite3.h>

#include <QDir>
#include <QElapsedTimer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

using movara::benchmarks::timedClick;
using movara::test_support::firstNamedLike;
using movara::test_support::RoadDriver;
using Json = movara::backend::Json;
using movara::backend::dataconnect::RelationalCaller;

namespace {

constexpr int kRoutineExercises = 30;
constexpr int kGeneratedPresets = 10'000;
constexpr const char *kRoutineId = "bench-thirty-exercises";
constexpr const char *kSavedName = "Thirty Exercises, Renamed";
constexpr const char *kOrganisation = "road-gym";
/// How the App reads a routine with its exercises by id.
constexpr const char *kRoutineRead = "GetRoutineWithExercises";
/// Shown before the filter and not after it: the catalogue's squat needs a barbell and a rack.
constexpr const char *kUnfilteredRow = "presetRow_catalogue-preset-barbell-back-squat";

/// The user's routine: 30 base exercises of the shipped catalogue's presets in turn, each filled from its preset
/// as the App fills an exercise it adds.
Json thirtyExerciseRoutine(const std::string &uid)
{
    const std::string_view text = movara::backend::catalogue::builtInCatalogueText();
    const Json catalogue = Json::parse(text.begin(), text.end());
    std::map<std::string, Json, std::less<>> presetsById;
    for (const Json &preset : catalogue.at("presets"))
        presetsById[preset.at("id").get<std::string>()] = preset;
    Json exercises = Json::array();
    for (int i = 0; i < kRoutineExercises; ++i) {
        const Json &preset = catalogue.at("presets").at(size_t(i) % catalogue.at("presets").size());
        const Json exercise = {{"type", "BASE_EXERCISE"},
                               {"id", std::string(kRoutineId) + "-" + std::to_string(i)},
                               {"presetId", preset.at("id")},
                               {"sets", 3},
                               {"behavior", {{"repRange", "8-12"}, {"rest", 90}}}};
        exercises.push_back(movara::backend::catalogue::catalogueExercise(exercise, presetsById));
    }
    return {{"id", kRoutineId},         {"name", "Thirty Exercises"},     {"creatorUid", uid},
            {"organizationId", kOrganisation}, {"availability", "private"}, {"workoutType", "SETS_AND_REPS"},
            {"exerciseCount", kRoutineExercises}, {"exercises", exercises}};
}

/// 10,000 public presets of a colleague in the organisation: five kinds of exercise (two of them squats), four
/// sets of muscle groups and three of equipment in turn, so that a search with filters finds a few hundred.
void storeGeneratedPresets(movara::backend::dataconnect::RelationalStore &store, const std::string &author)
{
    static const char *const kinds[] = {"Box Squat", "Step-Up", "Floor Press", "Split Squat", "Bent-Over Row"};
    const Json muscles[] = {{"Quadrizeps", "Gluteus"}, {"Chest", "Tricep"}, {"Lat", "Middle Traps"}, {"Hamstrings"}};
    const Json equipment[] = {{"Dumbbells"}, {"Barbells"}, Json::array()};
    const RelationalCaller caller{author, std::string(kOrganisation), true, false, {}};
    store.inTransaction([&] {
        for (int i = 0; i < kGeneratedPresets; ++i) {
            char number[8];
            std::snprintf(number, sizeof number, "%05d", i);
            const std::string name = std::string(kinds[i % 5]) + " " + number;
            const Json &needs = equipment[i % 3];
            const Json preset = {{"id", std::string("generated-preset-") + number},
                                 {"name", name},
                                 {"description", "A generated exercise of the benchmark's library."},
                                 {"createdBy", author},
                                 {"availability", "public"},
                                 {"organizationId", kOrganisation},
                                 {"isWeighted", !needs.empty()},
                                 {"muscleGroups", muscles[i % 4]},
                                 {"equipment", needs},
                                 {"requiresEquipment", !needs.empty()},
                                 {"embeddingText", name}};
            store.execute(caller, "UpsertPreset", movara::backend::dataconnect::declaredVariables("UpsertPreset", preset));
        }
    });
}

/// What the App asked the relational store, in order: each operation with its variables as they arrived.
using AskedRuns = std::vector<std::pair<std::string, Json>>;

/// Records what the store runs from start() until stop(). The store tells on its worker thread.
class RunRecorder {
public:
    bool start()
    {
        auto runs = m_runs;
        runs->clear();
        return movara::test_support::runForSignedInUser([runs](movara::host::BackendHost &backend, const std::string &) {
            backend.relational().watchRuns([runs](const std::string &operation, const Json &variables) {
                const std::lock_guard lock(runs->mutex);
                runs->asked.emplace_back(operation, variables);
            });
        });
    }
    AskedRuns stop()
    {
        movara::test_support::runForSignedInUser(
            [](movara::host::BackendHost &backend, const std::string &) { backend.relational().watchRuns({}); });
        const std::lock_guard lock(m_runs->mutex);
        return std::move(m_runs->asked);
    }

private:
    struct Shared {
        std::mutex mutex;
        AskedRuns asked;
        void clear()
        {
            const std::lock_guard lock(mutex);
            asked.clear();
        }
    };
    std::shared_ptr<Shared> m_runs = std::make_shared<Shared>();
};

/// The asked runs as the store's statements on a connection of the benchmark's to the same file: all prepared
/// and bound first, then stepped in order; the milliseconds of the stepping.
double replayed(const std::string &file, const RelationalCaller &caller, const AskedRuns &runs)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return -1;
    // The App's worker may still hold the file for a moment after the step.
    sqlite3_busy_timeout(db, 5000);
    double ms = 0;
    {
        std::vector<std::unique_ptr<movara::benchmarks::BoundOperation>> statements;
        for (const auto &[operation, variables] : runs)
            statements.push_back(std::make_unique<movara::benchmarks::BoundOperation>(db, operation, variables, caller));
        QElapsedTimer clock;
        clock.start();
        for (const auto &statement : statements)
            statement->run();
        ms = double(clock.nsecsElapsed()) / 1e6;
    }
    sqlite3_close(db);
    return ms;
}

/// A bare ListView of plain rows, each a name and a line of text on a card.
const QByteArray kBareRows = R"(
    import QtQuick
    ListView {
        id: list
        required property var names
        model: names
        spacing: 8
        delegate: Rectangle {
            required property string modelData
            width: list.width
            height: 64
            radius: 8
            color: "#ffffff"
            Column {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Text { text: modelData; font.pixelSize: 16 }
                Text { text: "3 sets of 8-12, 90 s rest"; font.pixelSize: 13; color: "#666666" }
            }
        }
    })";

/// A bare list of `count` rows opened to its first frame; its milliseconds.
double bareRows(QQmlEngine &engine, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("Exercise %1").arg(i + 1);
    return movara::benchmarks::openToFirstFrame(engine, kBareRows, {{"names", names}});
}

void report(const std::string &step, double ms)
{
    std::printf("%s %.3f\n", step.c_str(), ms);
}

/// Reports a step's milliseconds, and on stderr its window on the monotonic clock, which a profile recorded
/// with "perf record -k CLOCK_MONOTONIC" is cut to with "perf report --time <from>,<to>".
void reportStep(const char *step, const QElapsedTimer &clock)
{
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    const double to = double(movara::benchmarks::steadyMs()) / 1e3;
    std::fprintf(stderr, "%s on the monotonic clock: %.3f,%.3f\n", step, to - ms / 1e3, to);
    report(step, ms);
}

/// The step's direct counterpart: its asked runs replayed, plus a bare list of `rows` rows unless none;
/// reports the parts, their sum and how many operations were asked.
bool reportDirect(const std::string &step, const std::string &file, const RelationalCaller &caller,
                  const AskedRuns &runs, QQmlEngine *engine = nullptr, int rows = 0)
{
    std::string asked;
    for (const auto &run : runs)
        asked += " " + run.first;
    std::fprintf(stderr, "%s asked:%s\n", step.c_str(), asked.c_str());
    const double sql = replayed(file, caller, runs);
    if (sql < 0)
        return false;
    const double view = engine ? bareRows(*engine, rows) : 0;
    report(step + "-sql", sql);
    if (engine)
        report(step + "-view", view);
    report(step + "-direct", sql + view);
    report(step + "-operations", double(runs.size()));
    return true;
}

int failed(const RoadDriver &app, const char *step)
{
    std::fprintf(stderr, "%s failed; shown: %s\n", step, app.shownNames().toUtf8().constData());
    return 1;
}

/// The stored name of the routine, read as the server would.
std::string storedRoutineName()
{
    std::string name;
    movara::test_support::runForSignedInUser([&name](movara::host::BackendHost &backend, const std::string &) {
        movara::backend::SqliteStatement row(backend.relational().database(), R"sql(SELECT "name" FROM "routines" WHERE "id" = ?)sql");
        row.bind(std::string(kRoutineId));
        if (row.step())
            name = row.text(0);
    });
    return name;
}

/// One run in this process; prints "step milliseconds" lines, or fails with 1.
int oneRun()
{
    const movara::test_support::FreshInstall install;
    RoadDriver app;
    std::string failure;
    if (!movara::test_support::resized(app, 1280, 800, failure)) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        return 1;
    }
    if (!movara::test_support::signUpAndJoin(app, QStringLiteral("editors-bench@example.com"), failure)) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        return 1;
    }
    RelationalCaller caller;
    if (!movara::test_support::runForSignedInUser([&caller](movara::host::BackendHost &backend, const std::string &uid) {
            caller = backend.relationalCaller();
            caller.organizationOf = {};
            backend.relational().execute(caller, "UpsertRoutineWithEmbedding",
                                         movara::backend::dataconnect::routineRowVariables(thirtyExerciseRoutine(uid)));
            const std::string author = backend.accounts().signUp("author@example.com", "Author-2026-pass").uid;
            storeGeneratedPresets(backend.relational(), author);
        })) {
        std::fprintf(stderr, "the routine and the presets could not be stored\n");
        return 1;
    }
    const std::string file = QDir(movara::host::BackendHost::instance().dataDir()).filePath("relational.sqlite").toStdString();
    QQmlEngine engine;
    RunRecorder recorder;
    QElapsedTimer clock;

    // The routine editor, opened from the routine's page (reached by the routine's link) as its owner opens it.
    if (!app.waitFor("homePage") || !movara::test_support::openLocation(app, QStringLiteral("/content/routines/%1").arg(kRoutineId))
        || !app.waitStill(app.waitFor("editAction", {}, 30000)) || !recorder.start())
        return failed(app, "the routine's page");
    const auto editorShown = [&app] {
        QQuickItem *rows = app.find("dragListRows");
        const QList<QQuickItem *> names = rows ? app.findAll("exerciseName", rows) : QList<QQuickItem *>{};
        // On a wide window the library stands beside the exercises, and the page is open once it shows rows too.
        QQuickItem *panel = app.find("libraryPanel");
        const QList<QQuickItem *> panelRows = panel ? app.findAll("listRows", panel) : QList<QQuickItem *>{};
        return app.find("nameField") && !names.isEmpty() && !names.first()->property("text").toString().isEmpty()
               && (!panel || (!panelRows.isEmpty() && panelRows.first()->property("count").toInt() > 0));
    };
    if (!timedClick(app, app.find("editAction"), clock) || !app.waitUntil(editorShown, 30000))
        return failed(app, "the routine editor");
    reportStep("editor-open", clock);
    // The editor is handed the routine its page holds and may read nothing: the direct side reads the routine
    // with its exercises by id all the same, as an editor opened on nothing but the routine's id would.
    AskedRuns editorReads = recorder.stop();
    if (std::none_of(editorReads.begin(), editorReads.end(), [](const auto &run) { return run.first == kRoutineRead; }))
        editorReads.insert(editorReads.begin(), {kRoutineRead, {{"id", kRoutineId}, {"userId", caller.uid},
                                                                {"organizationId", kOrganisation}}});
    if (!reportDirect("editor-open", file, caller, editorReads, &engine, kRoutineExercises))
        return failed(app, "the editor's reads replayed");

    // Renamed and saved.
    if (!app.type(app.find("nameField"), kSavedName) || !app.waitStill(app.find("doneButton")) || !recorder.start())
        return failed(app, "the rename");
    const auto saved = [&app] { return !app.find("dragListRows") && storedRoutineName() == kSavedName; };
    if (!timedClick(app, app.find("doneButton"), clock) || !app.waitUntil(saved, 30000))
        return failed(app, "the save");
    reportStep("editor-save", clock);
    if (!reportDirect("editor-save", file, caller, recorder.stop()))
        return failed(app, "the save's writes replayed");

    // The exercise library's first page, from the content tab once the routine's page under the editor is left.
    if (!app.clickNamed("backAction") || !app.waitUntil([&app] { return !app.find("routinePage"); })
        || !app.clickNamed("largeTab2") || !app.waitStill(app.waitFor("contentTab1")) || !recorder.start())
        return failed(app, "the content tab");
    QQuickItem *list = nullptr;
    const auto pageShown = [&app, &list] {
        list = app.find("presetList");
        return list && list->property("count").toInt() > 0 && firstNamedLike(list, QStringLiteral("presetRow_"));
    };
    if (!timedClick(app, app.find("contentTab1"), clock) || !app.waitUntil(pageShown, 30000))
        return failed(app, "the library's first page");
    reportStep("library-page", clock);
    if (!reportDirect("library-page", file, caller, recorder.stop(), &engine, list->property("count").toInt()))
        return failed(app, "the library's reads replayed");

    // The search, then the filters applied over it.
    if (!app.type(app.waitFor("searchField"), QStringLiteral("squat")) || !app.waitFor(kUnfilteredRow, {}, 30000)
        || !movara::test_support::tickLibraryFilters(app, QStringLiteral("Quadrizeps"), QStringLiteral("Dumbbells"), failure)
        || !app.waitStill(app.find("applyFilters")) || !recorder.start())
        return failed(app, failure.empty() ? "the search" : failure.c_str());
    const auto filtered = [&app] {
        QQuickItem *rows = app.find("presetList");
        return !app.find("applyFilters") && rows && !app.find(kUnfilteredRow) && rows->property("count").toInt() > 0
               && firstNamedLike(rows, QStringLiteral("presetRow_generated-preset-"));
    };
    if (!timedClick(app, app.find("applyFilters"), clock) || !app.waitUntil(filtered, 30000))
        return failed(app, "the filtered search");
    reportStep("filtered-search", clock);
    if (!reportDirect("filtered-search", file, caller, recorder.stop()))
        return failed(app, "the filtered search replayed");
    return 0;
}

/// Each step's median beside its direct counterpart's, with their ratio and the parts of the counterpart.
void printFigures(int runs, std::map<std::string, std::vector<double>> &steps)
{
    using movara::benchmarks::medianOf;
    const auto median = [&steps](const std::string &step) { return steps[step].empty() ? 0.0 : medianOf(steps[step]); };
    std::printf("median over %d runs; direct: the operations the App asked during the step, replayed on SQLite,\n"
                "plus a bare ListView of the same number of rows where the step ends in a list\n",
                runs);
    std::printf("%-16s %10s %10s %8s   %s\n", "step", "App ms", "direct ms", "ratio", "direct = SQL ms (+ bare view ms), operations");
    for (const char *step : {"editor-open", "editor-save", "library-page", "filtered-search"}) {
        const std::string name(step);
        const double ms = median(name), direct = median(name + "-direct");
        std::printf("%-16s %10.1f %10.2f %8.1f   %.2f", step, ms, direct, direct > 0 ? ms / direct : 0.0, median(name + "-sql"));
        if (!steps[name + "-view"].empty())
            std::printf(" + %.2f", median(name + "-view"));
        std::printf(", %.0f\n", median(name + "-operations"));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    return movara::benchmarks::walkBenchmarkMain(argc, argv, oneRun, printFigures);
}
