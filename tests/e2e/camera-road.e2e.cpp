// The replay camera in the running App: a recorded set of ten squats counted into the squat's first set, and
// the camera area showing the replayed skeleton with the set line over it.
#include "road-driver.h"
#include "road-steps.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

using namespace movara::test_support;

namespace {

/// What a developer sets before starting the App: the recording to replay, form recording with pose
/// estimation on, and no get-ready countdown.
void chooseReplayCamera(const FreshInstall &install)
{
    QDir().mkpath(install.filePath("config/Movara/Movara"));
    QFile preferences(install.filePath("config/Movara/Movara/preferences.json"));
    ASSERT_TRUE(preferences.open(QIODevice::WriteOnly));
    preferences.write(R"({"RECORD_FORM": true, "POSE_ESTIMATION_ENABLED": true, "RECORD_VIDEO_OF_SET": false,
                          "PLAY_GET_READY": false})");
    preferences.close();
    QSettings settings(install.filePath("config/Movara/Movara.conf"), QSettings::IniFormat);
    settings.setValue("developer/cameraSource",
                      QString::fromStdString(std::string(MOVARA_SOURCE_DIR) + "/tools/ml-rep-models/recordings/squats-10.json"));
    settings.sync();
}

/// Signs a new account up, starts the catalogue's full-body workout and plays its squat; false with the
/// failing step in `failure`.
bool playTheSquats(RoadDriver &app, const QString &email, std::string &failure)
{
    if (!signUpAndJoin(app, email, failure))
        return false;
    const auto step = [&](bool done, const char *what) {
        if (!done)
            failure = std::string(what) + ": " + app.shownNames().toStdString();
        return done;
    };
    return step(app.clickNamed("largeTab2"), "the programs tab") &&
           step(app.clickNamed("pagedRoutine_catalogue-routine-full-body-foundations"), "the workout") &&
           step(app.clickNamed("startWorkout"), "starting it") && step(app.waitFor("workoutPage"), "its page") &&
           step(showExercise(app, "Barbell Back Squat"), "the squat") && step(app.clickNamed("play"), "playing");
}

} // namespace

TEST(Road, TheReplayCameraCountsARecordedSquatSet)
{
    FreshInstall install;
    chooseReplayCamera(install);
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(playTheSquats(app, "squats@example.com", failure)) << failure;
    const QString page = "BaseExercisePlayerPage-catalogue-full-body-foundations-ff-1";
    ASSERT_TRUE(app.waitFor(page)) << app.shownNames().toStdString();
    // Ten squats of two seconds, then seven still seconds end the set with its count.
    const auto firstReps = [&app, &page]() -> QString {
        QQuickItem *shown = app.find(page);
        const QList<QQuickItem *> rows = shown ? app.findAll("setRowBody", shown) : QList<QQuickItem *>();
        const QList<QQuickItem *> reps = rows.isEmpty() ? QList<QQuickItem *>() : app.findAll("repField", rows.first());
        return reps.isEmpty() ? QString() : reps.first()->property("text").toString();
    };
    app.waitUntil([&] { return firstReps() == "5"; }, 40000);
    app.screenshot("camera-01-counting");
    EXPECT_TRUE(app.waitUntil([&] { return firstReps() == "10"; }, 60000)) << firstReps().toStdString();
    app.waitUntil([] { return false; }, 1000);
    app.screenshot("camera-02-set-counted");
}

TEST(Road, TheCameraPageShowsTheReplayedSkeletonAndTheSetLine)
{
    FreshInstall install;
    chooseReplayCamera(install);
    RoadDriver app;
    app.window().resize(1280, 800);
    std::string failure;
    ASSERT_TRUE(playTheSquats(app, "skeleton@example.com", failure)) << failure;
    ASSERT_TRUE(app.waitFor("posePainter", {}, 30000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("currentSetStatus"));
    QQuickItem *count = app.find("setCount");
    ASSERT_TRUE(count);
    EXPECT_TRUE(count->property("text").toString().endsWith(" Sets")) << count->property("text").toString().toStdString();
    app.screenshot("camera-03-skeleton-1280");
}
