// The periphery walk's steps as an athlete feels them, each as the median over several runs of the program (each
// run a process of its own on a fresh install, with the simulated distance sensor playing the shipped
// five-repetition trace):
//   library-1000     a click on the statistics tab's "View" until the recording library of an account with
//                    1,000 recorded sets shows its first card
//   exercise-page    a click on "Lat Pulldown" in the workout's overview (1600 pixels wide) until its page shows
//                    the form cues and the note beside the sets
//   sample-to-rep    a distance notified by the simulated sensor until the sensor page shows the repetition it
//                    completed (the median of the set's repetitions)
//   set-note-page    a click on a logged set row's note action until the set note page shows the set
//   trim             a click on the trimming page's done button until the set note page is back with the
//                    trimmed video
// Beside them, in the same runs, a plain Qt Quick page of a few texts loaded into a fresh view until it is
// shown. Prints each step's median and its ratio to that.
//
//   xvfb-run -a build-release/bin/periphery_road_benchmark [runs]   (or QT_QPA_PLATFORM=offscreen; default 5 runs)

#include "e2e/periphery-steps.h"
#include "process-runs.h"
#include "recorded-sets-seed.h"

#include "embedding/qt-message-route.h"
#include "host/services/backend/backend-host.h"
#include "host/services/bluetooth/simulated-distance-sensor.h"
#include "support/event-loop.h"

#include <QApplication>
#include <QDateTime>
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

constexpr int kEntries = 100;
constexpr int kSetsPerEntry = 10;

/// 1,000 recorded sets of the signed-in account, uploaded, as earlier workouts left them: false when nobody is
/// signed in.
bool storeRecordedSets()
{
    return movara::test_support::runForSignedInUser([](movara::host::BackendHost &backend, const std::string &uid) {
        backend.documents().commitAsServer(
            movara::benchmarks::recordedSetsWrites(uid, QDateTime::currentMSecsSinceEpoch(), kEntries, kSetsPerEntry));
    });
}

/// The sensor page's delays from the distance that completed a repetition until it showed, over the set.
std::vector<double> sampleToRep(RoadDriver &app)
{
    std::vector<double> delays;
    int shown = std::max(0, movara::test_support::sensorPageReps(app));
    QElapsedTimer clock;
    clock.start();
    while (shown < 5 && clock.elapsed() < 40000) {
        // Polled without sleeping: each pass runs the App's events once, so the count is seen as it is drawn.
        movara::test_support::drainEvents();
        const int now = movara::test_support::sensorPageReps(app);
        if (now > shown) {
            delays.push_back(double(movara::benchmarks::steadyMs() - movara::host::SimulatedDistanceSensor::lastSampleSentMs()));
            shown = now;
        }
    }
    return delays;
}

/// One run in this process; prints "step milliseconds" lines, or fails with 1.
int oneRun()
{
    using namespace movara::test_support;
    const FreshInstall install;
    if (!chooseSimulatedSensorTrace(install, QStringLiteral(MOVARA_SOURCE_DIR "/tools/tavik-traces/five-reps-60kg.json")))
        return 1;
    RoadDriver app;
    movara::benchmarks::reportPlainPage();
    std::string failure;
    const auto failed = [&](const char *step) { return movara::benchmarks::failedRunStep(app, step, failure); };
    if (!movara::test_support::resized(app, 1280, 800, failure))
        return failed("the window's size");
    if (!signUpAndJoin(app, QStringLiteral("bench@example.com"), failure))
        return failed("signing up");

    // The recording library of an account with 1,000 recorded sets.
    if (!storeRecordedSets() || !app.clickNamed("largeTab1") || !app.waitFor("statisticsPage"))
        return failed("the statistics tab");
    QQuickItem *view = onPeripheryPage(app, "statisticsPage", "viewRecordingLibraryButton", 30000);
    if (!view)
        return failed("the recordings strip");
    scrollIntoView(app, view);
    QElapsedTimer clock;
    if (!timedClick(app, view, clock) || !onPeripheryPage(app, "exerciseRecordingLibraryPage", "recordingCard0", 30000))
        return failed("the recording library");
    std::printf("library-1000 %lld\n", static_cast<long long>(clock.elapsed()));
    if (!app.clickNamed("recordingLibraryBack") || !app.clickNamed("largeTab0"))
        return failed("back to the home tab");

    // The lat pulldown's page, wide, after the press of its superset.
    if (!startSupersetsWorkout(app, failure))
        return failed("the workout");
    if (!movara::test_support::resized(app, 1600, 1000, failure))
        return failed("the window's size");
    if (!app.waitFor("workoutLandscapeLayout") || !logSet(app, kPressPage, 0, "10", "20", failure))
        return failed("the press's set");
    QQuickItem *pulldown = nullptr;
    for (QQuickItem *row : app.findAll("exerciseName", app.waitFor("overviewList")))
        if (row->property("text").toString() == "Lat Pulldown")
            pulldown = row;
    if (!timedClick(app, pulldown, clock) || !onPeripheryPage(app, kPulldownPage, "formCuesText", 20000)
        || !onPeripheryPage(app, kPulldownPage, "noteField", 20000))
        return failed("the exercise page");
    std::printf("exercise-page %lld\n", static_cast<long long>(clock.elapsed()));

    // Allowed the sensor, the App connects it and the trace counts the set.
    if (!updateSignedInUser({{"allowTavik", true}}) || !onPeripheryPage(app, kPulldownPage, "tavikContent", 20000))
        return failed("the sensor page");
    for (double delay : sampleToRep(app))
        std::printf("sample-to-rep %.0f\n", delay);

    // The note page of the press's logged set (the sensor's page shows no set rows), a clip attached through the
    // file picker, and its trim.
    if (!movara::test_support::resized(app, 1280, 800, failure))
        return failed("the window's size");
    if (!showExercise(app, "Incline Dumbbell Press"))
        return failed("the press's page");
    QQuickItem *note = swipeToSetNote(app, kPressPage);
    if (!timedClick(app, note, clock) || !app.waitFor("exerciseSetNotePage") || !app.waitFor("setInfoSummary"))
        return failed("the set note page");
    std::printf("set-note-page %lld\n", static_cast<long long>(clock.elapsed()));
    const QString clip = install.filePath("pulldown-set.mp4");
    if (!QFile::copy(QStringLiteral(MOVARA_SOURCE_DIR "/app/assets/landing/exercises/pull-up/clip.mp4"), clip))
        return failed("copying the clip");
    {
        FileDialogAnswer pick(clip);
        if (!chooseSetNoteMenuEntry(app, "attach_video") || !app.waitUntil([&pick] { return pick.answered(); }))
            return failed("attaching the clip");
    }
    const qint64 attached = playSetVideo(app);
    QQuickItem *done = attached > 0 ? trimToSecondHalf(app) : nullptr;
    if (!timedClick(app, done, clock))
        return failed("the trimming page");
    const auto trimmed = [&app, attached] {
        QObject *player = app.find("videoEditStartHandle") ? nullptr : setVideoPlayer(app);
        const qint64 length = player ? player->property("duration").toLongLong() : 0;
        return length > 0 && length < attached;
    };
    if (!app.waitUntil(trimmed, 60000))
        return failed("the trimmed video");
    std::printf("trim %lld\n", static_cast<long long>(clock.elapsed()));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return movara::benchmarks::walkBenchmarkMain(argc, argv, oneRun, {"library-1000", "exercise-page", "sample-to-rep",
                                                                      "set-note-page", "trim"});
}
