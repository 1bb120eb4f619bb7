// A fitness machine as a new user meets it: the host's simulated bike stands in for the radio, the catalogue's
// follow-along ride offers it at the top of its page, and a tap connects it, in a wide and a narrow window.

#include "road-steps.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <functional>

using namespace movara::test_support;

namespace {

/// Picks the host's simulated bike, as a developer would in the App's settings file, before the App starts.
bool chooseSimulatedBike(const FreshInstall &install)
{
    return install.writeSettings("[developer]\nfitnessMachine=simulated-bike\n");
}

QStringList badgeTexts(RoadDriver &app)
{
    QStringList texts;
    for (QQuickItem *badge : app.findAll("capabilityBadge"))
        if (badge->isVisible())
            texts << badge->property("text").toString();
    return texts;
}

/// Brings back the follow-along player's controls where they hid while the video plays, and waits until
/// they have faded in.
bool showPlayerControls(RoadDriver &app)
{
    QQuickItem *overlay = app.waitFor("controlsOverlay");
    if (!overlay)
        return false;
    // Disabled: hidden or hiding. Enabled but not yet opaque: already coming back, and a tap would hide them.
    if (!overlay->isEnabled())
        app.clickNow(app.find("toggleArea"));
    return app.waitUntil([overlay] { return overlay->isEnabled() && overlay->opacity() == 1; }, 5000);
}

/// Clicks a control of the follow-along player until it did what `took` tells. The controls hide 3 s after
/// they were shown while the video plays, and on a loaded machine that can happen between showing them and
/// the click, which then lands on the video and only brings them back.
bool clickPlayerControl(RoadDriver &app, const QString &name, const std::function<bool()> &took)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (!showPlayerControls(app))
            continue;
        QQuickItem *control = app.find(name);
        if (!control)
            return false;
        app.clickNow(control);
        if (app.waitUntil(took, 5000))
            return true;
    }
    return false;
}

/// Closes the player's metric sheet and waits until it has gone: while it slides away it still takes the
/// clicks meant for the player below.
bool closeMetricSheet(RoadDriver &app)
{
    return app.clickNamed("closeMetricSheet") && app.waitUntil([&] { return app.find("sheetTitle") == nullptr; });
}

/// Whether the player's remaining time counts on: a clip that loads and reports playing can still stand on
/// its first frame.
bool videoTimeMoves(RoadDriver &app)
{
    QQuickItem *remaining = app.waitFor("remainingTime");
    if (!remaining)
        return false;
    const QString shown = remaining->property("text").toString();
    return app.waitUntil([&] { return remaining->property("text").toString() != shown; }, 15000);
}

/// Signs a new rider up in a window of this height and opens the catalogue's follow-along ride.
bool signUpAndOpenTheRide(RoadDriver &app, int height, const QString &email, std::string &failure)
{
    app.window().resize(1280, height);
    if (!signUpAndJoin(app, email, failure))
        return false;
    failure = "the ride did not open; shown: " + app.shownNames().toStdString();
    return app.clickNamed("largeTab2") && app.clickNamed("pagedRoutine_catalogue-routine-easy-spin-ride");
}

} // namespace

TEST(Road, TheFollowAlongRideConnectsTheSimulatedBike)
{
    FreshInstall install;
    ASSERT_TRUE(chooseSimulatedBike(install));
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

    app.window().resize(800, 1000);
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
    ASSERT_TRUE(chooseSimulatedBike(install));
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

    app.window().resize(420, 900);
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
