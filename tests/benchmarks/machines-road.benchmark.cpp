// The machine, follow-along and camera walks' steps as a user feels them, each as the median over several runs
// of the program (each run a process of its own on a fresh install, with the simulated bike, the cardio tile
// and the replay camera chosen):
//   start-cardio        the click on START SESSION until the cardio page shows its tiles
//   sample-to-tile      a sample notified by the simulated bike until the power tile shows it (the median of
//                       the run's samples)
//   follow-along-frame  the click on the ride's start until the player's video has its first frame
//   pose-to-count       a replayed squat's counted repetition until the camera page's set line shows it: the
//                       median gap between the count shown and the counter taking the rep is not reachable from
//                       outside the App, so this is the time from the page shown to the first count shown,
//                       less the recording's time to its first squat (2 s)
// Beside them, in the same runs, a plain Qt Quick page of a few texts loaded into a fresh view until it is
// shown. Prints each step's median and its ratio to that.
//
//   xvfb-run -a build-release/bin/machines_road_benchmark [runs]   (or QT_QPA_PLATFORM=offscreen; default 5 runs)

#include "e2e/machine-steps.h"
#include "process-runs.h"

#include "host/services/bluetooth/simulated-fitness-machine.h"
#include "embedding/qt-message-route.h"
#include "support/event-loop.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickItem>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using movara::benchmarks::timedClick;
using movara::test_support::RoadDriver;

namespace {

/// The power tile's delays after the bike's samples, over `samples` samples.
std::vector<double> sampleToTile(RoadDriver &app, int samples)
{
    std::vector<double> delays;
    QString shown = movara::test_support::cardioTileValue(app, "Power");
    int64_t lastSample = movara::host::SimulatedFitnessMachine::lastSampleSentMs();
    QElapsedTimer clock;
    clock.start();
    while (int(delays.size()) < samples && clock.elapsed() < 30000) {
        // Polled without sleeping: each pass runs the App's events once, so the change is seen as it is drawn.
        movara::test_support::drainEvents();
        const int64_t sent = movara::host::SimulatedFitnessMachine::lastSampleSentMs();
        const QString now = movara::test_support::cardioTileValue(app, "Power");
        if (sent != lastSample && now != shown) {
            delays.push_back(double(movara::benchmarks::steadyMs() - sent));
            lastSample = sent;
            shown = now;
        }
    }
    return delays;
}

/// One run in this process; prints "step milliseconds" lines, or fails with 1.
int oneRun()
{
    const movara::test_support::FreshInstall install;
    if (!movara::test_support::chooseSimulatedMachineAndReplayCamera(install))
        return 1;
    // Form recording on, so that the squat's page is its camera page; no get-ready countdown.
    QDir().mkpath(install.filePath("config/Movara/Movara"));
    QFile preferences(install.filePath("config/Movara/Movara/preferences.json"));
    if (!preferences.open(QIODevice::WriteOnly))
        return 1;
    preferences.write(R"({"RECORD_FORM": true, "POSE_ESTIMATION_ENABLED": true, "RECORD_VIDEO_OF_SET": false,
                          "PLAY_GET_READY": false})");
    preferences.close();

    RoadDriver app;
    movara::benchmarks::reportPlainPage();
    std::string failure;
    const auto failed = [&](const char *step) { return movara::benchmarks::failedRunStep(app, step, failure); };
    if (!movara::test_support::resized(app, 1280, 800, failure))
        return failed("the window's size");
    if (!movara::test_support::signUpAndJoin(app, QStringLiteral("bench@example.com"), failure)) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        return 1;
    }

    // The cardio session with the bike.
    if (!app.click(app.waitForText("Start Cardio Session")) || !app.waitFor("startCardioSessionPage"))
        return failed("the cardio set-up page");
    QQuickItem *bike = app.waitFor("deviceName", "Movara Sim Bike", 20000);
    if (!bike || !app.click(bike) || !app.waitFor("connectedMachine", {}, 20000))
        return failed("connecting the bike");
    QElapsedTimer clock;
    if (!timedClick(app, app.waitFor("startSession"), clock) || !app.waitFor("metricTile0", {}, 20000))
        return failed("the cardio page");
    std::printf("start-cardio %lld\n", static_cast<long long>(clock.elapsed()));
    for (double delay : sampleToTile(app, 5))
        std::printf("sample-to-tile %.0f\n", delay);
    if (!app.clickNamed("finishCardio") || !app.clickNamed("dialogButton_Finish", {}, 20000)
        || !app.waitFor("workoutLogPage", {}, 30000) || !app.clickNamed("doneButton") || !app.waitFor("homePage", {}, 20000))
        return failed("finishing the cardio session");

    // The follow-along ride's player to its first frame.
    if (!app.clickNamed("largeTab2") || !app.clickNamed("pagedRoutine_catalogue-routine-easy-spin-ride"))
        return failed("the follow-along routine");
    QQuickItem *start = app.waitFor("startWorkout");
    const auto firstFrame = [&app] {
        QQuickItem *page = app.find("followAlongVideoPlayerPage");
        QObject *model = page ? page->property("model").value<QObject *>() : nullptr;
        return model && model->property("initialized").toBool() && model->property("aspectRatio").toDouble() > 0;
    };
    if (!timedClick(app, start, clock) || !app.waitUntil(firstFrame, 30000))
        return failed("the player's first frame");
    std::printf("follow-along-frame %lld\n", static_cast<long long>(clock.elapsed()));
    if (!movara::test_support::clickPlayerControl(app, "donePill", [&] { return app.find("dialogButton_Finish") != nullptr; })
        || !app.clickNamed("dialogButton_Finish", {}, 20000) || !app.waitFor("workoutLogPage", {}, 30000)
        || !app.clickNamed("doneButton"))
        return failed("finishing the ride");
    // The log goes back to where the ride was started: its routine page, left with its back action for the tabs.
    if (!app.clickNamed("backAction", {}, 20000) || !app.waitUntil([&app] { return !app.find("routinePage"); }, 20000))
        return failed("back from the ride's page");

    // The replayed squats to the first count shown.
    if (!app.clickNamed("largeTab2") || !app.clickNamed("pagedRoutine_catalogue-routine-full-body-foundations")
        || !app.clickNamed("startWorkout") || !app.waitFor("workoutPage")
        || !movara::test_support::showExercise(app, "Barbell Back Squat"))
        return failed("the squat's page");
    if (!timedClick(app, app.waitFor("play"), clock))
        return failed("playing the squat");
    const auto counted = [&app] {
        for (QQuickItem *live : app.findAll("liveReps"))
            if (live->property("text").toString().toInt() >= 1)
                return true;
        return false;
    };
    if (!app.waitFor("posePainter", {}, 30000))
        return failed("the camera's skeleton");
    const qint64 shownAt = clock.elapsed();
    if (!app.waitUntil(counted, 30000))
        return failed("the first count");
    std::printf("pose-to-count %lld\n", static_cast<long long>(clock.elapsed() - shownAt - 2000));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return movara::benchmarks::walkBenchmarkMain(argc, argv, oneRun,
                                                 {"start-cardio", "sample-to-tile", "follow-along-frame", "pose-to-count"});
}
