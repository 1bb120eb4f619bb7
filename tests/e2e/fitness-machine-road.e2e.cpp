// A fitness machine as a new user meets it: the host's simulated bike stands in for the radio, the catalogue's
// follow-along ride offers it at the top of its page, and a tap connects it, in a wide and a narrow window.
// The ride killed in the middle of its video is offered on the restart and resumes where it was.

#include "machine-steps.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace movara::test_support;

namespace {

QStringList badgeTexts(RoadDriver &app)
{
    QStringList texts;
    for (QQuickItem *badge : app.findAll("capabilityBadge"))
        if (badge->isVisible())
            texts << badge->property("text").toString();
    return texts;
}

/// Signs a new rider up in a window of this height and opens the catalogue's follow-along ride.
bool signUpAndOpenTheRide(RoadDriver &app, int height, const QString &email, std::string &failure)
{
    if (!resized(app, 1280, height, failure) || !signUpAndJoin(app, email, failure))
        return false;
    failure = "the ride did not open; shown: " + app.shownNames().toStdString();
    return app.clickNamed("largeTab2") && app.clickNamed("pagedRoutine_catalogue-routine-easy-spin-ride");
}

} // namespace

TEST(Road, TheFollowAlongRideConnectsTheSimulatedBike)
{
    FreshInstall install;
    ASSERT_TRUE(chooseSimulatedMachineAndReplayCamera(install));
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndOpenTheRide(app, 800, "rider@example.com", failure)) << failure;
    ASSERT_TRUE(app.waitFor("followAlongBody")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("machineScan")) << app.shownNames().toStdString();
    // Below the panel, the chapters of the ride's video, as the catalogue gives them.
    for (const char *chapter : {"Spin up", "Hold a steady cadence", "Ease off"})
        EXPECT_TRUE(app.waitForText(chapter)) << chapter;
    QQuickItem *tile = app.waitFor("deviceName", "Movara Sim Bike", 20000);
    ASSERT_TRUE(tile) << "the simulated bike is listed; shown: " << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitStill(tile));
    app.screenshot("machine-01-listed-1280");

    ASSERT_TRUE(app.click(tile));
    ASSERT_TRUE(app.waitFor("connectedDeviceName", "Movara Sim Bike", 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&] { return badgeTexts(app) == QStringList{"Power", "Cadence", "HR", "Distance"}; }))
        << badgeTexts(app).join(", ").toStdString();
    app.screenshot("machine-02-connected-1280");

    ASSERT_TRUE(app.resize(800, 1000));
    QQuickItem *connected = app.waitFor("connectedDevice");
    ASSERT_TRUE(connected);
    ASSERT_TRUE(app.waitStill(connected));
    app.screenshot("machine-03-connected-800");

    ASSERT_TRUE(app.clickNamed("disconnectButton"));
    ASSERT_TRUE(app.waitFor("machineScan")) << "back to the scan once the bike is let go";
    ASSERT_TRUE(app.waitUntil([&] { return app.find("connectedDevice") == nullptr || !app.find("connectedDevice")->isVisible(); }));
}

TEST(Road, TheFollowAlongRidePlaysItsVideoWithTheBikesReadings)
{
    FreshInstall install;
    ASSERT_TRUE(chooseSimulatedMachineAndReplayCamera(install));
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndOpenTheRide(app, 720, "follower@example.com", failure)) << failure;
    QQuickItem *tile = app.waitFor("deviceName", "Movara Sim Bike", 20000);
    ASSERT_TRUE(tile) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitStill(tile));
    ASSERT_TRUE(app.click(tile));
    ASSERT_TRUE(app.waitFor("connectedDeviceName", "Movara Sim Bike", 20000)) << app.shownNames().toStdString();

    ASSERT_TRUE(app.clickNamed("startWorkout"));
    ASSERT_TRUE(app.waitFor("followAlongVideoPlayerPage", {}, 20000)) << app.shownNames().toStdString();
    // The catalogue's clip plays from the back end's media endpoint, with the bike's readings in the top bar.
    ASSERT_TRUE(app.waitFor("remainingTime", {}, 30000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&] { return app.findAll("inlineMetric").size() == 3; }, 20000))
        << app.shownNames().toStdString();
    ASSERT_TRUE(showPlayerControls(app));
    // The time runs on while the controls come and go and the readings change.
    ASSERT_TRUE(videoTimeMoves(app)) << "the video stands still";
    ASSERT_TRUE(showPlayerControls(app));
    app.screenshot("follow-along-01-playing-1280");
    ASSERT_TRUE(clickPlayerControl(app, "metricPillTap", [&] { return app.find("sheetTitle", "Movara Sim Bike") != nullptr; }))
        << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&] { return app.findAll("metricCard").size() == 6; })) << app.shownNames().toStdString();
    app.screenshot("follow-along-02-metrics-1280");
    ASSERT_TRUE(closeMetricSheet(app));

    // Back leaves the ride running; the routine page's Continue opens it again.
    ASSERT_TRUE(clickPlayerControl(app, "backPill", [&] { return app.find("followAlongVideoPlayerPage") == nullptr; }))
        << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("startWorkout"));
    ASSERT_TRUE(app.clickNamed("dialogButton_Continue")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("remainingTime", {}, 30000)) << app.shownNames().toStdString();
    EXPECT_TRUE(videoTimeMoves(app)) << "the reopened video stands still";

    ASSERT_TRUE(app.resize(420, 900));
    // The readings take a line of their own below Done and the audio pill, clear of the back pill.
    ASSERT_TRUE(showPlayerControls(app));
    QQuickItem *readings = app.waitFor("metricPillTap");
    ASSERT_TRUE(readings && app.waitStill(readings));
    QQuickItem *back = app.find("backPill");
    ASSERT_TRUE(back);
    EXPECT_GE(readings->mapToScene({0, 0}).x(), back->mapToScene({back->width(), 0}).x())
        << "the readings stand clear of the back pill";
    ASSERT_TRUE(showPlayerControls(app));
    app.screenshot("follow-along-03-playing-420");
    ASSERT_TRUE(clickPlayerControl(app, "metricPillTap", [&] { return app.find("sheetTitle", "Movara Sim Bike") != nullptr; }))
        << app.shownNames().toStdString();
    app.screenshot("follow-along-04-metrics-420");
    ASSERT_TRUE(closeMetricSheet(app));
    ASSERT_TRUE(clickPlayerControl(app, "donePill", [&] { return app.find("dialogButton_Finish") != nullptr; }))
        << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("dialogButton_Finish", {}, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&] { return app.find("followAlongVideoPlayerPage") == nullptr; }, 30000))
        << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("workoutLogPage", {}, 30000)) << app.shownNames().toStdString();
    app.screenshot("follow-along-05-finished-420");
}

namespace {
/// Where the program that is killed says that the ride's video has played for 30 s.
constexpr const char *kRideAtThirtySecondsMarker = "MOVARA_ROAD_RIDE_AT_30_S_MARKER";
} // namespace

// The first half of the killed ride, run as a program of its own by the walk below (skipped otherwise): signs
// up, connects the bike, starts the ride, says so once its video stands at 30 s, and waits to be killed.
TEST(RoadKilled, RidesThirtySecondsAndWaitsToBeKilled)
{
    if (qEnvironmentVariable(kRideAtThirtySecondsMarker).isEmpty())
        GTEST_SKIP() << "run by Road.AFollowAlongRideKilledAt30SecondsResumesAfterTheRestart";
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndOpenTheRide(app, 800, "killed-rider@example.com", failure)) << failure;
    QQuickItem *tile = app.waitFor("deviceName", "Movara Sim Bike", 20000);
    ASSERT_TRUE(tile && app.waitStill(tile)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.click(tile));
    ASSERT_TRUE(app.waitFor("connectedDeviceName", "Movara Sim Bike", 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("startWorkout"));
    ASSERT_TRUE(app.waitFor("remainingTime", {}, 30000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&] { return playerPositionSeconds(app) >= 30; }, 90000)) << playerPositionSeconds(app);
    writeFirstHalfMarker(kRideAtThirtySecondsMarker);
    app.waitUntil([] { return false; }, 120000);
    FAIL() << "was not killed";
}

TEST(Road, AFollowAlongRideKilledAt30SecondsResumesAfterTheRestart)
{
    FreshInstall install;
    ASSERT_TRUE(chooseSimulatedMachineAndReplayCamera(install));
    ASSERT_TRUE(runUntilMarkedThenKill(install, kRideAtThirtySecondsMarker, "RoadKilled.RidesThirtySecondsAndWaitsToBeKilled"));

    // Started again, still signed in: the ride's page offers to continue the unfinished ride (home's card shows
    // only strength and cardio workouts), and its video resumes at 25 s or later.
    RoadDriver app;
    ASSERT_TRUE(app.resize(1280, 800));
    ASSERT_TRUE(app.waitFor("homePage", {}, 60000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("largeTab2"));
    ASSERT_TRUE(app.clickNamed("pagedRoutine_catalogue-routine-easy-spin-ride")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("startWorkout"));
    ASSERT_TRUE(app.clickNamed("dialogButton_Continue")) << "the unfinished ride is offered: " << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("followAlongVideoPlayerPage", {}, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("remainingTime", {}, 30000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&] { return playerPositionSeconds(app) > 0; }, 20000));
    EXPECT_GE(playerPositionSeconds(app), 25) << "the video resumes where it was killed";
    EXPECT_TRUE(videoTimeMoves(app)) << "and plays on";
}
