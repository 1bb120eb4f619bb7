// The Progress and Profile tabs of an account with two years of history, in the real App, each step as the
// median over several runs (each run signs out and in again, so that the tab loads its history anew):
//   opening the Progress tab        a click on the tab until its heat map counts the month's workouts
//   a time-frame change             choosing "All" until the heat map counts every workout
//   one exercise's statistics       a click on a logged exercise until its page shows its summary
//   opening the Profile tab         a click on the tab until its header names the user
// Beside the Progress tab's opening, in the same runs: the month's workouts read straight from the back end's
// SQLite file and their sets summed per exercise with plain loops. Prints each median and that ratio.
//
// The history is one finished catalogue workout, copied back three times a week over two years.
//
//   xvfb-run -a build-release/bin/progress_tab_benchmark [runs]    (or QT_QPA_PLATFORM=offscreen; default 5 runs)

#include "backend/sqlite-database.h"
#include "e2e/road-steps.h"
#include "e2e/statistics-road-steps.h"
#include "host/services/backend/backend-host.h"
#include "support/event-loop.h"

#include <QGuiApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

using movara::test_support::RoadDriver;
using Json = movara::backend::Json;

namespace {

constexpr int64_t kDayMs = 24LL * 3600 * 1000;
/// Three workouts a week for two years.
constexpr int kCopies = 3 * 104;
constexpr int64_t kCopySpacingMs = 7 * kDayMs / 3;

/// Moves every epoch-millisecond time in the record back by `shift`.
void shiftTimes(Json &node, int64_t shift)
{
    if (node.is_object()) {
        for (auto &[key, value] : node.items()) {
            if (value.is_number_integer() && key.size() > 2 && key.compare(key.size() - 2, 2, "At") == 0
                && value.get<int64_t>() > 1'000'000'000'000)
                value = value.get<int64_t>() - shift;
            else
                shiftTimes(value, shift);
        }
    } else if (node.is_array()) {
        for (auto &child : node)
            shiftTimes(child, shift);
    }
}

/// Copies the signed-in account's one finished workout back in time, with its exercises, as the server would
/// store them; the number of workouts the account then has.
int copyHistory()
{
    auto &backend = movara::host::BackendHost::instance();
    int stored = -1;
    backend.run<int>(
        [&backend] {
            auto &documents = backend.documents();
            const auto threads = documents.collectionAsServer("WorkoutThreads");
            if (threads.size() != 1)
                return -1;
            const auto exercises = documents.getAsServer(threads.front().path + "/Exercises/Exercises");
            if (!exercises)
                return -1;
            std::vector<movara::backend::DocumentWrite> writes;
            for (int copy = 1; copy <= kCopies; ++copy) {
                const std::string id = "history-" + std::to_string(copy);
                Json thread = threads.front().data;
                Json performed = exercises->data;
                shiftTimes(thread, copy * kCopySpacingMs);
                shiftTimes(performed, copy * kCopySpacingMs);
                thread["id"] = id;
                writes.push_back({movara::backend::DocumentWrite::Kind::set, "WorkoutThreads/" + id, thread, false});
                writes.push_back(
                    {movara::backend::DocumentWrite::Kind::set, "WorkoutThreads/" + id + "/Exercises/Exercises", performed, false});
                if (writes.size() >= 100) {
                    documents.commitAsServer(writes);
                    writes.clear();
                }
            }
            documents.commitAsServer(writes);
            return int(documents.collectionAsServer("WorkoutThreads").size());
        },
        [&stored](int count) { stored = count; }, [&stored](const movara::backend::BackendError &) { stored = 0; });
    movara::test_support::waitUntil([&stored] { return stored >= 0; }, 60000);
    return stored;
}

/// The workouts of the last `days` days read straight from the documents file, and their logged sets summed
/// per exercise with plain loops; the sum of all sets, so that the work cannot be left out.
int64_t plainMonthSums(const std::string &file, int64_t from)
{
    movara::backend::SqliteDatabase database(file);
    movara::backend::SqliteStatement threads(database,
                                             "SELECT path, data FROM documents WHERE parent = 'WorkoutThreads'");
    std::vector<std::string> inFrame;
    while (threads.step()) {
        const Json thread = Json::parse(threads.text(1));
        if (thread.value("createdAt", int64_t(0)) >= from)
            inFrame.push_back(threads.text(0) + "/Exercises/Exercises");
    }
    std::map<std::string, int64_t> setsPerExercise;
    movara::backend::SqliteStatement exercises(database, "SELECT data FROM documents WHERE path = ?");
    for (const std::string &path : inFrame) {
        exercises.reset();
        exercises.bind(path);
        if (!exercises.step())
            continue;
        const Json performed = Json::parse(exercises.text(0));
        const std::function<void(const Json &)> sum = [&](const Json &node) {
            // A logged set is one that carries its reps, as the tab counts them.
            if (node.is_object() && node.contains("sets") && node["sets"].is_array()) {
                const Json preset = node.value("presetId", Json());
                for (const auto &set : node["sets"])
                    if (set.is_object() && set.contains("reps") && set["reps"].is_number())
                        ++setsPerExercise[preset.is_string() ? preset.get<std::string>() : std::string()];
            }
            if (node.is_structured())
                for (const auto &child : node)
                    sum(child);
        };
        sum(performed);
    }
    int64_t total = 0;
    for (const auto &[preset, sets] : setsPerExercise)
        total += sets;
    return total;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

bool countsWorkouts(RoadDriver &app, int atLeast)
{
    static const QRegularExpression counted(QStringLiteral("^(\\d+) workouts?, "));
    const QRegularExpressionMatch match = counted.match(movara::test_support::shownText(app, "heatMapSummary"));
    QQuickItem *skeleton = app.find("statisticsSkeleton");
    return match.hasMatch() && match.captured(1).toInt() >= atLeast && !(skeleton && skeleton->property("active").toBool());
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    movara::test_support::FreshInstall install;
    RoadDriver app;
    std::string failure;
    const QString email = QStringLiteral("history@example.com");
    if (!movara::test_support::signUpAndJoin(app, email, failure)
        || !movara::test_support::startSupersetsWorkout(app, failure)
        || !movara::test_support::logSet(app, "BaseExercisePlayerPage-catalogue-upper-body-supersets-us-a1", 0, "10", "22.5",
                                         failure)
        || !movara::test_support::finishWorkout(app, failure) || !movara::test_support::leaveLog(app, failure)) {
        std::fprintf(stderr, "set-up failed: %s\n", failure.c_str());
        return 1;
    }
    const int workouts = copyHistory();
    if (workouts != kCopies + 1) {
        std::fprintf(stderr, "the history was not stored (%d workouts)\n", workouts);
        return 1;
    }
    const std::string documentsFile =
        QDir(movara::host::BackendHost::instance().dataDir()).filePath("documents.sqlite").toStdString();

    std::vector<double> opening, frame, exercise, profile, plain;
    int64_t plainTotal = 0;
    for (int run = 0; run < runs; ++run) {
        // Signed out and in again, the tab's state is built anew, as on the first visit after a start.
        if (!movara::test_support::signOut(app, failure)
            || !movara::test_support::signIn(app, email, movara::test_support::kRoadPassword, failure)) {
            std::fprintf(stderr, "run %d: %s\n", run, failure.c_str());
            return 1;
        }
        app.waitUntil([] { return false; }, 500);
        QElapsedTimer clock;
        QQuickItem *tab = app.waitFor("largeTab1");
        if (!app.waitStill(tab))
            return 1;
        clock.start();
        app.clickNow(tab);
        if (!app.waitUntil([&] { return countsWorkouts(app, 1); }, 60000)) {
            std::fprintf(stderr, "run %d: the Progress tab never counted\n", run);
            return 1;
        }
        opening.push_back(double(clock.elapsed()));

        clock.restart();
        plainTotal += plainMonthSums(documentsFile, QDateTime::currentMSecsSinceEpoch() - 30 * kDayMs);
        plain.push_back(double(clock.nsecsElapsed()) / 1e6);

        QQuickItem *timeFrame = app.waitFor("heatMapTimeFrame");
        QQuickItem *box = timeFrame ? timeFrame->findChild<QQuickItem *>("dropdown") : nullptr;
        if (!app.click(box))
            return 1;
        QQuickItem *all = app.waitForText("All", 5000);
        if (!app.waitStill(all))
            return 1;
        clock.restart();
        app.clickNow(all);
        if (!app.waitUntil([&] { return countsWorkouts(app, workouts); }, 60000)) {
            std::fprintf(stderr, "run %d: the frame \"All\" never counted every workout\n", run);
            return 1;
        }
        frame.push_back(double(clock.elapsed()));

        QQuickItem *rows = app.waitFor("loggedExercisesRows");
        QQuickItem *row = rows ? rows->childItems().value(0) : nullptr;
        if (!app.waitStill(row))
            return 1;
        clock.restart();
        app.clickNow(row);
        if (!app.waitUntil([&] {
                QQuickItem *skeleton = app.find("exerciseStatisticsSkeleton");
                return !movara::test_support::shownText(app, "exerciseStatisticsSummary").isEmpty()
                       && !(skeleton && skeleton->isVisible() && skeleton->property("active").toBool());
            }, 60000)) {
            std::fprintf(stderr, "run %d: the exercise's statistics never showed\n", run);
            return 1;
        }
        exercise.push_back(double(clock.elapsed()));
        if (!app.clickNamed("exerciseStatisticsBack"))
            return 1;

        QQuickItem *profileTab = app.waitFor("largeTab3");
        if (!app.waitStill(profileTab))
            return 1;
        clock.restart();
        app.clickNow(profileTab);
        if (!app.waitFor("profileName", "roadrunner", 30000))
            return 1;
        profile.push_back(double(clock.elapsed()));
    }

    std::printf("Progress and Profile tabs over %d workouts in two years, median of %d runs (ms):\n", workouts, runs);
    std::printf("  opening the Progress tab       %8.1f   (plain SQLite read and sums of the month: %.2f ms, ratio %.0f)\n",
                median(opening), median(plain), median(opening) / std::max(0.001, median(plain)));
    std::printf("  time frame changed to \"All\"    %8.1f\n", median(frame));
    std::printf("  one exercise's statistics      %8.1f\n", median(exercise));
    std::printf("  opening the Profile tab        %8.1f\n", median(profile));
    std::printf("  (sets summed by the plain reads: %lld)\n", static_cast<long long>(plainTotal));
    return 0;
}
