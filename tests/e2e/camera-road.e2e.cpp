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

TEST(Road, TheCameraPageShowsTheReplayedSkeletonAndKeepsItsRecordingSettings)
{
    FreshInstall install;
    chooseReplayCamera(install);
    RoadDriver app;
    app.window().resize(1280, 800);
    std::string failure;
    ASSERT_TRUE(playTheSquats(app, "skeleton@example.com", failure)) << failure;
    ASSERT_TRUE(app.waitFor("posePainter", {}, 30000)) << app.shownNames().toStdString();
    QQuickItem *setLine = app.waitFor("currentSetStatus");
    ASSERT_TRUE(setLine);
    // The set line counts live while the set runs and keeps the count once the set has ended.
    EXPECT_TRUE(app.waitUntil([&] {
        for (const char *count : {"liveReps", "repsField"}) {
            for (QQuickItem *shown : app.findAll(count, setLine))
                if (shown->property("text").toString().toInt() >= 1)
                    return true;
        }
        return false;
    }, 60000)) << "the set line counts the squats";
    QQuickItem *count = app.find("setCount");
    ASSERT_TRUE(count);
    EXPECT_TRUE(count->property("text").toString().endsWith(" Sets")) << count->property("text").toString().toStdString();
    app.screenshot("camera-03-skeleton-1280");

    // The pager builds the exercises beside the squat too, each with its own camera area: the button
    // pressed is the one on the page shown.
    ASSERT_TRUE(app.clickNamed("recordingSettingsButton")) << app.shownNames().toStdString();
    QQuickItem *countOutLoud = app.waitFor("countOutLoud");
    ASSERT_TRUE(countOutLoud) << app.shownNames().toStdString();
    const bool before = countOutLoud->property("checked").toBool();
    EXPECT_TRUE(app.find("explanationPicture")) << "the sheet shows how to film a set";
    app.screenshot("camera-04-sheet-regular-user");
    ASSERT_TRUE(app.click(countOutLoud));
    EXPECT_TRUE(app.waitUntil([&] { return countOutLoud->property("checked").toBool() != before; }));
    EXPECT_FALSE(app.find("devTools")) << "no developer tools for a regular user";
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitUntil([&app] { return !app.find("countOutLoud"); })) << "the sheet closes";
    app.waitUntil([] { return false; }, 500);
    ASSERT_TRUE(app.clickNamed("recordingSettingsButton"));
    countOutLoud = app.waitFor("countOutLoud");
    ASSERT_TRUE(countOutLoud);
    EXPECT_NE(countOutLoud->property("checked").toBool(), before) << "the changed switch holds on reopening";
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitUntil([&app] { return !app.find("countOutLoud"); })) << "the sheet closes";
    app.waitUntil([] { return false; }, 500);

    app.window().resize(420, 900);
    app.waitUntil([] { return false; }, 500);
    app.screenshot("camera-05-skeleton-420");

    ASSERT_TRUE(updateSignedInUser({{"isDevUser", true}}));
    app.window().resize(1280, 800);
    EXPECT_TRUE(app.waitFor("statusReadouts", {}, 20000)) << "the developer readouts";
    app.screenshot("camera-06-developer-1280");
    app.window().resize(420, 900);
    app.waitUntil([] { return false; }, 500);
    app.screenshot("camera-07-developer-420");
    app.window().resize(1280, 800);
    ASSERT_TRUE(app.clickNamed("recordingSettingsButton"));
    EXPECT_TRUE(app.waitFor("devTools"));
    app.screenshot("camera-08-sheet-developer");
}
