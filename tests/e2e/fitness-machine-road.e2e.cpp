// A fitness machine as a new user meets it: the host's simulated bike stands in for the radio, the catalogue's
// follow-along ride offers it at the top of its page, and a tap connects it, in a wide and a narrow window.

#include "road-steps.h"

#include <QQuickItem>

#include <gtest/gtest.h>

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

} // namespace

TEST(Road, TheFollowAlongRideConnectsTheSimulatedBike)
{
    FreshInstall install;
    ASSERT_TRUE(chooseSimulatedBike(install));
    RoadDriver app;
    app.window().resize(1280, 800);
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "rider@example.com", failure)) << failure;

    ASSERT_TRUE(app.clickNamed("largeTab2"));
    ASSERT_TRUE(app.clickNamed("pagedRoutine_catalogue-routine-easy-spin-ride")) << app.shownNames().toStdString();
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
