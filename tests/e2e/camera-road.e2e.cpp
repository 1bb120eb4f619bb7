// The replay camera in the running App: a recorded set of ten squats counted into the squat's first set, and
// the camera area showing the replayed skeleton with the set line over it.
#include "road-driver.h"
#include "road-steps.h"

#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQmlExpression>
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
    // Ten squats of two seconds, then seven still seconds end the set with its count. While the form is
    // recorded the page is the camera page: the count shows in the overlay's set line as it runs.
    const auto firstReps = [&app, &page]() -> QString {
        QQuickItem *shown = app.find(page);
        if (!shown)
            return QString();
        if (const QList<QQuickItem *> live = app.findAll("liveReps", shown); !live.isEmpty())
            return live.first()->property("text").toString();
        const QList<QQuickItem *> field = app.findAll("repsField", shown);
        return field.isEmpty() ? QString("(no set line)") : field.first()->property("fieldText").toString();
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
    // The sheet stands on the window's overlay, outside the App's root item: its switches still draw in the
    // theme's accent, not in Material's default one.
    QQmlExpression sameAccent(qmlContext(countOutLoud), countOutLoud, "Qt.colorEqual(Material.accent, Theme.primaryAccent)");
    EXPECT_TRUE(sameAccent.evaluate().toBool()) << sameAccent.error().toString().toStdString();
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

TEST(Road, AnAdministratorRunsTheClassifierOnTheReplayCameraAndOpensThePoseTestByItsLink)
{
    FreshInstall install;
    chooseReplayCamera(install);
    RoadDriver app;
    app.window().resize(1280, 800);
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "classifier@example.com", failure)) << failure;
    ASSERT_TRUE(updateSignedInUser({{"isAdmin", true}}));
    ASSERT_TRUE(app.clickNamed("largeTab3"));
    ASSERT_TRUE(app.clickNamed("profileMenuButton"));
    ASSERT_TRUE(app.clickNamed("profileMenuItem_settings"));
    app.screenshot("settings-01-administrator");
    ASSERT_TRUE(app.clickNamed("mlRepClassifierRow")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("mlRepClassifierPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("classifierCameraBox", {}, 20000)) << "the replay camera opens";

    ASSERT_TRUE(app.clickNamed("exerciseSwitcher"));
    QQuickItem *squat = app.waitFor("exerciseSwitcherEntry_0");
    ASSERT_TRUE(squat) << app.shownNames().toStdString();
    ASSERT_TRUE(app.click(app.findText(QString::fromUtf8("Squat ⟂")))) << "the shipped squat model";
    ASSERT_TRUE(app.waitUntil([&app] {
        QQuickItem *title = app.find("classifierTitle");
        return title && title->property("text").toString() == QString::fromUtf8("ML Rep Classifier · Squat");
    }));
    EXPECT_TRUE(app.waitUntil([&app] {
        QQuickItem *count = app.find("classifierRepCount");
        return count && count->property("text").toString().toInt() >= 1;
    }, 60000)) << "the recorded squats are counted";
    app.screenshot("classifier-01-counting");
    ASSERT_TRUE(app.clickNamed("resetCounting"));

    ASSERT_TRUE(openLocation(app, "/pose-estimation-test"));
    QQuickItem *title = app.waitFor("poseTestTitle");
    ASSERT_TRUE(title) << app.shownNames().toStdString();
    EXPECT_EQ(title->property("text").toString(), "Pose Test (Camera)");
    EXPECT_TRUE(app.find("pickVideo"));
    EXPECT_TRUE(app.find("switchCamera"));
    app.waitUntil([] { return false; }, 500);
    app.screenshot("pose-test-01-camera");
}
