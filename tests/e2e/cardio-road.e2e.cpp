// A cardio session as a new user rides it: the home tile (turned on by the developer setting) opens the set-up
// page, the host's simulated bike connects, two intervals are added, the session starts on the cardio page
// whose tiles follow the bike, the home card reopens the running session, and the finish ends on the log.

#include "road-steps.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace movara::test_support;

namespace {

/// The developer settings a tester writes before the App starts: the simulated bike and the cardio tile.
bool chooseSimulatedBikeAndCardio(const FreshInstall &install)
{
    return install.writeSettings("[developer]\nfitnessMachine=simulated-bike\ncardioSessions=true\n");
}

/// The value a metric tile shows, "" when the tile is not shown.
QString tileValue(RoadDriver &app, const QString &label)
{
    for (int i = 0; i < 8; ++i)
        if (QQuickItem *tile = app.find("metricTile" + QString::number(i)); tile && tile->property("label").toString() == label)
            return tile->property("value").toString();
    return {};
}

} // namespace

TEST(Road, ANewUserRidesACardioSessionOnTheSimulatedBike)
{
    FreshInstall install;
    ASSERT_TRUE(chooseSimulatedBikeAndCardio(install));
    RoadDriver app;
    app.window().resize(1280, 800);
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "cardio@example.com", failure)) << failure;

    ASSERT_TRUE(app.clickNamed("workoutAction_cardio")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("startCardioSessionPage")) << app.shownNames().toStdString();
    QQuickItem *bike = app.waitFor("deviceName", "Movara Sim Bike", 20000);
    ASSERT_TRUE(bike) << "the simulated bike is listed; shown: " << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitStill(bike));
    app.screenshot("cardio-01-start-1280");
    ASSERT_TRUE(app.click(bike));
    ASSERT_TRUE(app.waitFor("connectedMachine", {}, 20000)) << app.shownNames().toStdString();

    ASSERT_TRUE(app.clickNamed("addInterval"));
    ASSERT_TRUE(app.clickNamed("addInterval"));
    ASSERT_TRUE(app.waitFor("intervalSummary", QString::fromUtf8("2 intervals · 2:00 min timed")));
    app.window().resize(420, 900);
    ASSERT_TRUE(app.waitStill(app.waitFor("startSession")));
    app.screenshot("cardio-02-start-two-intervals-420");
    app.window().resize(1280, 800);
    ASSERT_TRUE(app.clickNamed("startSession"));

    ASSERT_TRUE(app.waitFor("cardioWorkoutPage", {}, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("intervalHeader", "Interval 1/2", 20000)) << app.shownNames().toStdString();
    // The bike's samples reach the tiles once the session has adopted it.
    ASSERT_TRUE(app.waitUntil([&] { const QString w = tileValue(app, "Power"); return !w.isEmpty() && w != "0"; }, 20000))
        << "power tile: " << tileValue(app, "Power").toStdString();
    ASSERT_TRUE(app.waitFor("resistanceCard", {}, 20000));
    app.screenshot("cardio-03-page-1280");
    app.window().resize(800, 1000);
    ASSERT_TRUE(app.waitStill(app.waitFor("metricsGrid")));
    app.screenshot("cardio-04-page-800");
    app.window().resize(420, 900);
    ASSERT_TRUE(app.waitStill(app.waitFor("metricsGrid")));
    app.screenshot("cardio-05-page-420");
    app.window().resize(1280, 800);

    // Home, and back through the current-workout card.
    ASSERT_TRUE(app.clickNamed("cardioBack"));
    ASSERT_TRUE(app.waitFor("currentWorkout")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("cardioIcon"));
    app.screenshot("cardio-06-home-card");
    ASSERT_TRUE(app.clickNamed("continueButton"));
    ASSERT_TRUE(app.waitFor("cardioWorkoutPage", {}, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("intervalHeader"));

    ASSERT_TRUE(app.clickNamed("finishCardio"));
    ASSERT_TRUE(app.waitFor("dialogButton_Finish")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("dialogButton_Finish"));
    ASSERT_TRUE(app.waitFor("workoutLogPage", {}, 30000)) << app.shownNames().toStdString();
    app.waitUntil([] { return false; }, 1500);
    app.screenshot("cardio-07-log");
    // Finished and stopped: the home card no longer offers the session.
    ASSERT_TRUE(app.clickNamed("doneButton"));
    ASSERT_TRUE(app.waitFor("homePage", {}, 20000)) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitUntil([&] { return app.find("currentWorkout") == nullptr; }))
        << app.shownNames().toStdString();
}
