// The programs road's steps as a user feels them, each as the median over several runs of the program (the App
// and its back end start once per process, so each run is a process of its own, on a fresh install):
//   program-page          a click on a shipped program in the Search tab until its page shows its name
//   start-program         a click on "Start Program" until the running copy's calendar shows
//   schedule-12-weeks     opening the schedule page of a stored 12-week schedule until its calendar shows
//   quick-regeneration    the Done of the duration sheet until the bar shows the new duration and the
//                         upcoming workouts are drawn anew
//   save                  the confirmation of the save until the relational store holds the new duration
// Beside them, in the same runs, the same kind of work done directly by Qt Quick: a plain page of a few texts
// made in a fresh window until its first frame. Prints each step's median and its ratio to that.
//
//   xvfb-run -a build-release/tests/benchmarks/programs_road_benchmark [runs]   (or QT_QPA_PLATFORM=offscreen; 5 runs)

#include "first-frame.h"
#include "process-runs.h"
#include "e2e/road-steps.h"
#include "host/services/backend/backend-host.h"
#include "support/event-loop.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

using movara::backend::Json;
using movara::benchmarks::timedClick;
using movara::test_support::RoadDriver;

namespace {

constexpr const char *kProgramsRunFlag = "--one-run";
constexpr const char *kTwelveWeeksId = "bench-twelve-weeks";

/// Stores a started 12-week schedule of the signed-in account: three phases of four weeks, three workouts a week.
bool storeTwelveWeekSchedule()
{
    auto &backend = movara::host::BackendHost::instance();
    bool stored = false;
    backend.run<bool>(
        [&backend] {
            const std::string uid = backend.callerUid();
            if (uid.empty())
                return false;
            const Json workout = {{"routineId", "catalogue-routine-full-body-foundations"}};
            Json days = Json::array();
            for (int week = 0; week < 4; ++week)
                for (const Json &day : {workout, Json::object(), workout, Json::object(), workout, Json::object(), Json::object()})
                    days.push_back(day);
            Json phases = Json::array();
            for (const char *title : {"Base", "Build", "Peak"})
                phases.push_back({{"id", std::string("bench-") + title}, {"title", title}, {"schedule", days}});
            backend.executeRelational("UpsertSchedule",
                                      {{"id", kTwelveWeeksId}, {"title", "Twelve Weeks"}, {"uid", uid}, {"creatorUid", uid},
                                       {"organizationId", "road-gym"}, {"scheme", "sequential"}, {"isStarted", true},
                                       {"startedAt", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString()},
                                       {"phases", phases}});
            return true;
        },
        [&stored](bool done) { stored = done; }, [](const movara::backend::BackendError &) {});
    return movara::test_support::waitUntil([&stored] { return stored; });
}

/// The duration the stored personal program's answers hold; -1 without one.
int storedDuration()
{
    auto &backend = movara::host::BackendHost::instance();
    std::optional<int> duration;
    backend.run<int>(
        [&backend] {
            const Json found = backend.executeRelational("GetScheduleWithPhases", {{"id", "ACADEMY_SCHEDULE_BUILDER_ID"}});
            for (const auto &row : found.value("schedules", Json::array()))
                if (row.contains("questionnaire") && row["questionnaire"].is_object())
                    return row["questionnaire"].value("schedule", Json::object()).value("duration", -1);
            return -1;
        },
        [&duration](int found) { duration = found; }, [&duration](const movara::backend::BackendError &) { duration = -1; });
    movara::test_support::waitUntil([&duration] { return duration.has_value(); });
    return duration.value_or(-1);
}

void report(const char *step, const QElapsedTimer &clock)
{
    std::printf("%s %lld\n", step, static_cast<long long>(clock.elapsed()));
}

/// A plain page of a few texts made in a fresh window until its first frame; the time it took.
double plainProgramsPage()
{
    QQmlEngine engine;
    return movara::benchmarks::openToFirstFrame(engine,
                                                "import QtQuick\n"
                                                "Rectangle { color: \"#fafafa\"\n"
                                                "  Column { anchors.centerIn: parent; spacing: 8\n"
                                                "    Text { text: \"Strength Foundations\"; font.pixelSize: 22 }\n"
                                                "    Repeater { model: 7; Text { text: \"Day \" + index } } } }\n",
                                                QVariantMap{});
}

/// One walk in this process; prints "step milliseconds" lines, or fails with 1 and says where.
int oneProgramsRun()
{
    const movara::test_support::FreshInstall install;
    RoadDriver app;
    std::string failure;
    const auto failed = [&](const char *step) { return movara::benchmarks::failedRunStep(app, step, failure); };
    if (!movara::test_support::signUpAndJoin(app, QStringLiteral("bench@example.com"), failure)) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        return 1;
    }
    std::printf("plain %.0f\n", plainProgramsPage());

    QElapsedTimer clock;
    clock.start();
    if (!app.click(app.waitFor("largeTab2")) || !movara::test_support::openLocation(app, QStringLiteral("/content/programs")))
        return failed("the program list");
    if (!timedClick(app, app.waitFor("contentProgram_catalogue-program-strength-foundations"), clock)
        || !app.waitFor("programPageName", "Strength Foundations"))
        return failed("the program page");
    report("program-page", clock);

    if (!timedClick(app, app.waitFor("startProgram"), clock) || !app.waitFor("scheduleCalendar", {}, 30000))
        return failed("starting the program");
    report("start-program", clock);

    if (!storeTwelveWeekSchedule())
        return failed("storing the 12-week schedule");
    clock.restart();
    // A stored schedule that is not the running one opens in its phase view, the running one in its calendar.
    const auto scheduleShown = [&app] { return app.find("scheduleCalendar") || app.find("phaseGridCells"); };
    if (!movara::test_support::openLocation(app, QStringLiteral("/schedule/%1").arg(QLatin1String(kTwelveWeeksId)))
        || !app.waitUntil(scheduleShown, 30000))
        return failed("the 12-week schedule");
    report("schedule-12-weeks", clock);

    const Json answers = {
        {"schedule", {{"selectedDays", {true, false, true, false, true, false, false}}, {"duration", 2}, {"specifyDuration", 0}}},
        {"priorities", {{"goals", {"Build Muscle"}}}},
        {"equipment", {{"equipment", {"Dumbbells", "Pull Up Bar", "Flat Bench"}}}},
        {"startingWeekday", 0}};
    if (!movara::test_support::storeGeneratedPersonalProgram(answers)
        || !movara::test_support::openLocation(app, QStringLiteral("/schedule/ACADEMY_SCHEDULE_BUILDER_ID"))
        || !app.waitFor("dayDuration", {}, 30000))
        return failed("the personal program");
    QQuickItem *bar = app.waitFor("quickDurationButton");
    const QString before = bar ? bar->property("label").toString() : QString();
    // Read before the regeneration: the page may store the regenerated program before the save is confirmed,
    // and the save is done once the store holds another duration than the program had.
    const int stored = storedDuration();
    if (!app.click(bar) || !app.click(app.waitFor("quickDurationOption_1")))
        return failed("the duration sheet");
    const auto redrawn = [&] {
        QQuickItem *button = app.find("quickDurationButton");
        return button && button->property("label").toString() != before && app.find("dayDuration") && !app.find("dialogSpinner");
    };
    if (!timedClick(app, app.waitFor("quickDurationDone"), clock) || !app.waitUntil(redrawn, 60000))
        return failed("the regeneration");
    report("quick-regeneration", clock);

    if (!app.clickNamed("saveProgramAction"))
        return failed("the save button");
    QQuickItem *confirm = app.waitFor("dialogButton_Confirm", {}, 5000);
    if (confirm ? !timedClick(app, confirm, clock) : (clock.restart(), false))
        return failed("the save's confirmation");
    if (!app.waitUntil([&] { return storedDuration() != stored; }, 30000))
        return failed("the save");
    report("save", clock);
    return 0;
}

double programsMedian(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool single = argc > 1 && std::string(argv[1]) == kProgramsRunFlag;
    if (single) {
        QApplication application(argc, argv);
        return oneProgramsRun();
    }
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::map<std::string, std::vector<double>> steps;
    for (int run = 0; run < runs; ++run) {
        QProcess walk;
        walk.setProcessChannelMode(QProcess::SeparateChannels);
        walk.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kProgramsRunFlag)});
        if (!walk.waitForFinished(300'000) || walk.exitCode() != 0) {
            std::fprintf(stderr, "run %d failed:\n%s\n", run + 1, walk.readAllStandardError().right(3000).constData());
            return 1;
        }
        for (const QByteArray &line : walk.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> parts = line.trimmed().split(' ');
            if (parts.size() == 2)
                steps[parts[0].toStdString()].push_back(parts[1].toDouble());
        }
    }
    const double plain = programsMedian(steps["plain"]);
    std::printf("median over %d runs; ratio to a plain Qt Quick page made to its first frame (%.0f ms)\n", runs, plain);
    for (const char *step : {"program-page", "start-program", "schedule-12-weeks", "quick-regeneration", "save"}) {
        if (steps[step].empty())
            continue;
        const double ms = programsMedian(steps[step]);
        std::printf("%-22s %7.0f ms   ratio %.1f\n", step, ms, plain > 0 ? ms / plain : 0.0);
    }
    return 0;
}
