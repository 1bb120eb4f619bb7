// The main road's steps as a user feels them, each as the median over several runs of the program (the App
// and its back end start once per process, so each run is a process of its own, on a fresh install):
//   start-up to the first route      the program's start until the landing page is shown
//   opening the routine page         a click on a catalogue routine until its page shows its title
//   starting the workout             a click on the routine's start until the first exercise's page is shown
//   logging one set                  the tick on a typed set until the stored unfinished workout holds it
//                                    ticked, as a thread beside the App finds it in the file
//   finishing                        the confirmation of the finish until the log shows the workout
// Transitions play at a person's pace. Beside them, in the same runs, the same kind of work done directly
// by Qt Quick: a plain page of a few texts loaded into a fresh view until it is shown. Prints each step's
// median and its ratio to that.
//
//   xvfb-run -a build/bin/road_benchmark [runs]        (or QT_QPA_PLATFORM=offscreen; default 5 runs)

#include "e2e/road-steps.h"
#include "process-runs.h"
#include "host/services/preferences/preferences.service.h"
#include "support/event-loop.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <thread>
#include <vector>

using movara::benchmarks::timedClick;
using movara::test_support::RoadDriver;

namespace {

/// Whether the unfinished workout that the App keeps holds a set with these reps and weight, stamped at or
/// after the time (ms since the epoch): ticked then, not only typed before. Reads the file as it is and
/// sets nothing aside, as it runs beside the service that writes it.
bool storedWorkoutHolds(double reps, double weight, int64_t stampedFrom)
{
    QFile file(movara::host::PreferencesService::defaultFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const auto values = nlohmann::ordered_json::parse(file.readAll().toStdString(), nullptr, false);
    if (!values.is_object())
        return false;
    for (const auto &[key, value] : values.items()) {
        if (key.find("UNFINISHED_WORKOUT") == std::string::npos || !value.is_string())
            continue;
        const auto record = nlohmann::ordered_json::parse(value.get<std::string>(), nullptr, false);
        bool found = false;
        const auto number = [](const nlohmann::ordered_json &node, const char *name) {
            const auto field = node.find(name);
            return field != node.end() && field->is_number() ? field->get<double>() : -1.0;
        };
        const std::function<void(const nlohmann::ordered_json &)> look = [&](const nlohmann::ordered_json &node) {
            if (node.is_object() && number(node, "reps") == reps && number(node, "weight") == weight
                && number(node, "timestamp") >= double(stampedFrom))
                found = true;
            if (node.is_structured())
                for (const auto &child : node)
                    look(child);
        };
        look(record);
        if (found)
            return true;
    }
    return false;
}

/// Looks for a set in the stored unfinished workout from its start on, on a thread of its own every
/// millisecond, so that neither the click's handling nor a busy interface thread delays the finding: it
/// is started right before the tick, and tells when the file first held the ticked set.
class StoredSetWatch {
public:
    StoredSetWatch(double reps, double weight)
        : m_from(QDateTime::currentMSecsSinceEpoch()), m_clock(started()), m_looking([this, reps, weight] { look(reps, weight); })
    {
    }
    ~StoredSetWatch() { m_looking.join(); }

    /// Runs the App's event loop until the set is found or the time is out; the milliseconds since the
    /// watch started, none when it was not found.
    std::optional<qint64> wait()
    {
        movara::test_support::waitUntil([this] { return m_done.load(); }, kTimeoutMs + 1000);
        const qint64 found = m_found;
        return found >= 0 ? std::optional<qint64>(found) : std::nullopt;
    }

private:
    static constexpr int kTimeoutMs = 5000;

    static QElapsedTimer started()
    {
        QElapsedTimer clock;
        clock.start();
        return clock;
    }

    void look(double reps, double weight)
    {
        while (m_clock.elapsed() < kTimeoutMs) {
            if (storedWorkoutHolds(reps, weight, m_from)) {
                m_found = m_clock.elapsed();
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        m_done = true;
    }

    const int64_t m_from;
    QElapsedTimer m_clock;
    std::atomic<qint64> m_found = -1;
    std::atomic<bool> m_done = false;
    std::thread m_looking;
};

/// One walk in this process; prints "step milliseconds" lines, or fails with 1.
int oneRun(const QElapsedTimer &sinceStart)
{
    const movara::test_support::FreshInstall install;
    RoadDriver app;
    if (!movara::benchmarks::reportStartUp(app, sinceStart))
        return 1;
    const QTemporaryDir scratch;
    std::printf("plain %lld\n", static_cast<long long>(movara::benchmarks::plainQtQuickPage(scratch.path())));
    std::string failure;
    if (!movara::test_support::signUpAndJoin(app, QStringLiteral("bench@example.com"), failure)) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        return 1;
    }
    if (!app.click(app.find("largeTab2")))
        return 1;
    QQuickItem *routine = app.waitFor("pagedRoutine_catalogue-routine-upper-body-supersets");
    QElapsedTimer clock;
    clock.start();
    if (!timedClick(app, routine, clock) || !app.waitForText("Upper Body Supersets"))
        return 1;
    std::printf("routine-page %lld\n", static_cast<long long>(clock.elapsed()));

    const QString firstPage = QStringLiteral("BaseExercisePlayerPage-catalogue-upper-body-supersets-us-a1");
    if (!timedClick(app, app.waitFor("startWorkout"), clock) || !app.waitFor(firstPage))
        return 1;
    std::printf("start-workout %lld\n", static_cast<long long>(clock.elapsed()));

    if (!movara::test_support::enterSet(app, firstPage, 0, "10", "22.5", failure))
        return 1;
    QQuickItem *tick = movara::test_support::setTick(app, firstPage, 0);
    if (!app.waitStill(tick))
        return 1;
    std::optional<qint64> stored;
    {
        StoredSetWatch watch(10, 22.5);
        app.clickNow(tick);
        stored = watch.wait();
    }
    if (!stored)
        return 1;
    std::printf("log-set %lld\n", static_cast<long long>(*stored));

    if (!app.clickNamed("overviewFinish"))
        return 1;
    const auto logShown = [&] {
        QQuickItem *log = app.find("workoutLogPage");
        const QList<QQuickItem *> names = log ? app.findAll("workoutName", log) : QList<QQuickItem *>{};
        return !names.isEmpty() && names.first()->property("text").toString().startsWith("Upper Body Supersets");
    };
    if (!timedClick(app, app.waitFor("dialogButton_Finish"), clock) || !movara::test_support::waitUntil(logShown, 30000))
        return 1;
    std::printf("finish %lld\n", static_cast<long long>(clock.elapsed()));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    const bool single = argc > 1 && std::string(argv[1]) == movara::benchmarks::kOneRunFlag;
    if (single) {
        // The steps are timed as a user feels them, transitions at their own pace. A faster animation
        // clock could not be had anyway under the threaded render loop (the App's default on a GL
        // screen): that loop installs its own driver first, and a second is refused.
        if (qEnvironmentVariableIsEmpty("MOVARA_ROAD_ANIMATION_SPEED"))
            qputenv("MOVARA_ROAD_ANIMATION_SPEED", "1");
        const movara::ConsoleLogging logging("host", stderr);
        QApplication application(argc, argv);
        return oneRun(sinceStart);
    }
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::map<std::string, std::vector<double>> steps;
    if (!movara::benchmarks::gatherRuns(runs, steps))
        return 1;
    movara::benchmarks::printMedians(runs, steps, "plain", "a plain Qt Quick page shown in a fresh view",
                                     {"start-up", "routine-page", "start-workout", "log-set", "finish"});
    return 0;
}
