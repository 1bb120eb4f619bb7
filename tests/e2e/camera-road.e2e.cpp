// The replay camera in the running App: a recorded set of ten squats counted into the squat's first set.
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

} // namespace

TEST(Road, TheReplayCameraCountsARecordedSquatSet)
{
    FreshInstall install;
    chooseReplayCamera(install);
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "squats@example.com", failure)) << failure;
    ASSERT_TRUE(app.clickNamed("largeTab2"));
    ASSERT_TRUE(app.clickNamed("pagedRoutine_catalogue-routine-full-body-foundations")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("startWorkout")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("workoutPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(showExercise(app, "Barbell Back Squat")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("play"));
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
