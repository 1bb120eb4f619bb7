// A cardio session as a new user rides it: the home tile (turned on by the developer setting) opens the set-up
// page, the host's simulated bike connects, two intervals are set up, the session starts on the cardio page
// whose tiles follow the bike, the resistance is raised and the next interval taken, and the finish ends on the
// log with the session's charts. The bike stays connected for the catalogue's follow-along ride, whose video
// plays with the bike's readings, jumps to a chapter and resumes where it was left. Beside it, the bike losing
// its link in the middle of a session, with the samples taken before kept.

#include "machine-steps.h"

#include "host/services/bluetooth/simulated-fitness-machine.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace movara::test_support;

namespace {

/// Signs a new rider up and opens the cardio set-up page from the home tile; false with the step in `failure`.
bool openCardioSetUp(RoadDriver &app, const QString &email, std::string &failure)
{
    if (!signUpAndJoin(app, email, failure))
        return false;
    failure = "the home tile; shown: " + app.shownNames().toStdString();
    QQuickItem *tile = app.waitForText("Start Cardio Session");
    return tile && app.click(tile) && app.waitFor("startCardioSessionPage");
}

/// On the set-up page: taps the simulated bike once it is listed and waits until it is connected.
bool connectTheBike(RoadDriver &app, const char *shotName = nullptr)
{
    QQuickItem *bike = app.waitFor("deviceName", "Movara Sim Bike", 20000);
    if (!bike || !app.waitStill(bike))
        return false;
    if (shotName)
        app.screenshot(QString::fromLatin1(shotName));
    return app.click(bike) && app.waitFor("connectedMachine", {}, 20000);
}

/// The `index`th (from 0) of the fields with this name on the set-up page's interval rows.
QQuickItem *intervalField(RoadDriver &app, const char *name, int index)
{
    const QList<QQuickItem *> fields = app.findAll(QString::fromLatin1(name));
    return index < fields.size() ? fields[index] : nullptr;
}

/// Sets interval row `index` to 0:30 with the target of that name and value.
testing::AssertionResult setThirtySecondInterval(RoadDriver &app, int index, const QString &target, const QString &value)
{
    if (!app.type(intervalField(app, "minutesField", index), "0") || !app.type(intervalField(app, "secondsField", index), "30"))
        return testing::AssertionFailure() << "the duration of interval " << index;
    QQuickItem *targets = intervalField(app, "targetTypeDropdown", index);
    QQuickItem *box = targets ? targets->findChild<QQuickItem *>("dropdown") : nullptr;
    if (!box)
        return testing::AssertionFailure() << "no target drop-down on interval " << index;
    if (box->property("displayText").toString() != target) {
        app.click(box);
        if (!app.click(app.waitForText(target, 5000)))
            return testing::AssertionFailure() << "no target " << target.toStdString();
        if (!app.waitUntil([&] { return box->property("displayText").toString() == target; }))
            return testing::AssertionFailure() << "the target stays " << box->property("displayText").toString().toStdString();
    }
    if (!app.type(intervalField(app, "targetValueField", index), value))
        return testing::AssertionFailure() << "the target value of interval " << index;
    // Leaving the field lets it show what the model took.
    app.pressKey(Qt::Key_Tab);
    return testing::AssertionSuccess();
}

/// Whether the resistance card shows this level, which the card takes from the bike's own samples.
bool machineLevelIs(RoadDriver &app, const QString &level)
{
    return app.waitUntil([&] {
        QQuickItem *shown = app.find("resistanceLevel");
        return shown && shown->property("text").toString() == level;
    }, 20000);
}

/// Waits until the power tile shows a reading of the bike.
bool powerShown(RoadDriver &app, const QString &watts = {})
{
    return app.waitUntil([&] {
        const QString shown = cardioTileValue(app, "Power");
        return watts.isEmpty() ? !shown.isEmpty() && shown != "0" && shown != "-" : shown == watts;
    }, 20000);
}

/// Finishes the running cardio session through the done button and its dialog; ends on the log.
bool finishCardio(RoadDriver &app)
{
    return app.clickNamed("finishCardio") && app.clickNamed("dialogButton_Finish", {}, 20000)
           && app.waitFor("workoutLogPage", {}, 30000);
}

} // namespace

TEST(Road, ANewUserRidesACardioSessionAndThenTheFollowAlongRide)
{
    FreshInstall install;
    ASSERT_TRUE(chooseSimulatedMachineAndReplayCamera(install));
    RoadDriver app;
    ASSERT_TRUE(app.resize(1280, 800));
    std::string failure;
    ASSERT_TRUE(openCardioSetUp(app, "cardio@example.com", failure)) << failure;
    ASSERT_TRUE(connectTheBike(app, "01-setup-bike")) << app.shownNames().toStdString();

    // The connected bike is an indoor bike, and the kind follows it.
    QQuickItem *kind = app.waitFor("cardioTypeDropdown");
    ASSERT_TRUE(kind);
    QQuickItem *kindBox = kind->findChild<QQuickItem *>("dropdown");
    ASSERT_TRUE(kindBox);
    if (kindBox->property("displayText").toString() != "Indoor Bike") {
        ASSERT_TRUE(app.click(kindBox));
        ASSERT_TRUE(app.click(app.waitForText("Indoor Bike")));
    }
    ASSERT_TRUE(app.waitUntil([&] { return kindBox->property("displayText").toString() == "Indoor Bike"; }));
    ASSERT_TRUE(app.clickNamed("addInterval"));
    ASSERT_TRUE(app.clickNamed("addInterval"));
    ASSERT_TRUE(app.waitUntil([&] { return app.findAll("targetValueField").size() == 2; })) << app.shownNames().toStdString();
    ASSERT_TRUE(setThirtySecondInterval(app, 0, "Resistance", "5"));
    ASSERT_TRUE(setThirtySecondInterval(app, 1, "Power", "150"));
    EXPECT_TRUE(app.waitFor("intervalSummary", QString::fromUtf8("2 intervals · 1:00 min timed")))
        << app.find("intervalSummary")->property("text").toString().toStdString();

    ASSERT_TRUE(app.clickNamed("startSession"));
    ASSERT_TRUE(app.waitFor("cardioWorkoutPage", {}, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("intervalHeader", "Interval 1/2", 20000)) << app.shownNames().toStdString();
    // The tiles follow the bike's samples; the first interval told it resistance 5, and it rides at it.
    ASSERT_TRUE(powerShown(app)) << "power tile: " << cardioTileValue(app, "Power").toStdString();
    ASSERT_TRUE(machineLevelIs(app, "5")) << app.find("resistanceLevel")->property("text").toString().toStdString();
    const QString cadence = cardioTileValue(app, "Cadence");
    EXPECT_TRUE(app.waitUntil([&] { return cardioTileValue(app, "Cadence") != cadence; }, 10000)) << "the tiles follow";
    ASSERT_TRUE(app.clickNamed("resistancePlus"));
    EXPECT_TRUE(machineLevelIs(app, "6")) << "the raised level comes back from the bike";
    app.screenshot("02-cardio-intervals");

    // A pause holds the bike and the interval's countdown until the resume.
    ASSERT_TRUE(app.clickNamed("pauseMachine"));
    ASSERT_TRUE(app.waitFor("pausedLabel", "Paused", 20000)) << app.shownNames().toStdString();
    const auto remaining = [&app] {
        QQuickItem *readout = app.find("remainingReadout");
        return readout ? readout->property("value").toString() : QString();
    };
    const QString held = remaining();
    ASSERT_FALSE(held.isEmpty());
    app.waitUntil([] { return false; }, 2500);
    EXPECT_EQ(remaining(), held) << "the paused interval's countdown runs on";
    EXPECT_TRUE(app.waitUntil([&] { return cardioTileValue(app, "Power") == "0"; }, 10000)) << "the paused bike rests";
    app.screenshot("03-cardio-paused");
    ASSERT_TRUE(app.clickNamed("pauseMachine"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("pausedLabel") == nullptr; })) << "resumed";
    EXPECT_TRUE(app.waitUntil([&] { return remaining() != held; }, 10000)) << "the resumed countdown runs";

    ASSERT_TRUE(app.clickNamed("nextInterval"));
    ASSERT_TRUE(app.waitFor("intervalHeader", "Interval 2/2")) << app.shownNames().toStdString();
    EXPECT_TRUE(powerShown(app, "150")) << "the second interval holds 150 W: " << cardioTileValue(app, "Power").toStdString();

    ASSERT_TRUE(finishCardio(app)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("cardioCards", {}, 20000)) << "the cardio summary";
    EXPECT_TRUE(app.waitFor("cardioChart")) << "the charts of the samples";
    EXPECT_TRUE(app.waitForText("Avg Heart Rate")) << "the bike's heart rate, as the live page showed it";
    app.waitUntil([] { return false; }, 1000);
    app.screenshot("04-cardio-log");
    ASSERT_TRUE(app.clickNamed("doneButton"));
    ASSERT_TRUE(app.waitFor("homePage", {}, 20000)) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitUntil([&] { return app.find("currentWorkout") == nullptr; })) << "no running workout";

    // The follow-along ride: the bike is still connected on its page.
    ASSERT_TRUE(app.clickNamed("largeTab2"));
    ASSERT_TRUE(app.clickNamed("pagedRoutine_catalogue-routine-easy-spin-ride")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("followAlongBody")) << app.shownNames().toStdString();
    QQuickItem *connected = app.waitFor("connectedDeviceName", "Movara Sim Bike", 20000);
    ASSERT_TRUE(connected) << "the bike is still connected: " << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitStill(connected));
    app.screenshot("05-follow-along-panel");

    ASSERT_TRUE(app.clickNamed("startWorkout"));
    ASSERT_TRUE(app.waitFor("followAlongVideoPlayerPage", {}, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("remainingTime", {}, 30000)) << app.shownNames().toStdString();
    ASSERT_TRUE(videoTimeMoves(app)) << "the video stands still";
    // Watts, RPM and BPM from the bike in the pill.
    ASSERT_TRUE(app.waitUntil([&] { return app.findAll("inlineMetric").size() == 3; }, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(showPlayerControls(app));
    app.screenshot("06-player-pill");

    ASSERT_TRUE(clickPlayerControl(app, "chaptersChip", [&] { return app.find("chaptersList") != nullptr; }))
        << app.shownNames().toStdString();
    QQuickItem *second = app.waitFor("chapterRow1");
    ASSERT_TRUE(second && app.waitStill(second));
    app.screenshot("07-chapter-panel");
    ASSERT_TRUE(app.click(second));
    // The second chapter starts at 0:20.
    ASSERT_TRUE(app.waitUntil([&] { return playerPositionSeconds(app) >= 20; }, 15000)) << playerPositionSeconds(app);
    // Choosing a chapter closes the panel.
    EXPECT_TRUE(app.waitUntil([&] { return app.find("chaptersList") == nullptr; }));
    ASSERT_TRUE(app.waitUntil([&] { return playerPositionSeconds(app) >= 22; }, 15000)) << "plays on from the chapter";
    const int left = playerPositionSeconds(app);
    ASSERT_TRUE(clickPlayerControl(app, "backPill", [&] { return app.find("followAlongVideoPlayerPage") == nullptr; }))
        << app.shownNames().toStdString();

    // The routine page's start offers to continue the ride, which resumes where it was left.
    ASSERT_TRUE(app.clickNamed("startWorkout"));
    ASSERT_TRUE(app.clickNamed("dialogButton_Continue")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("remainingTime", {}, 30000)) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitUntil([&] { return playerPositionSeconds(app) >= left; }, 15000))
        << "resumed at " << playerPositionSeconds(app) << ", left at " << left;
    EXPECT_TRUE(videoTimeMoves(app)) << "the resumed video stands still";

    ASSERT_TRUE(clickPlayerControl(app, "donePill", [&] { return app.find("dialogButton_Finish") != nullptr; }))
        << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("dialogButton_Finish", {}, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("workoutLogPage", {}, 30000)) << app.shownNames().toStdString();
}

TEST(Road, TheBikeDropsItsLinkMidSessionAndTheSamplesBeforeAreKept)
{
    FreshInstall install;
    ASSERT_TRUE(chooseSimulatedMachineAndReplayCamera(install));
    RoadDriver app;
    ASSERT_TRUE(app.resize(1280, 800));
    std::string failure;
    ASSERT_TRUE(openCardioSetUp(app, "dropped@example.com", failure)) << failure;
    ASSERT_TRUE(connectTheBike(app)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("startSession"));
    ASSERT_TRUE(app.waitFor("cardioWorkoutPage", {}, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(powerShown(app)) << app.shownNames().toStdString();
    app.waitUntil([] { return false; }, 5000);

    const QDateTime dropped = QDateTime::currentDateTimeUtc();
    movara::host::SimulatedFitnessMachine::loseLinkAtNextSample();
    ASSERT_TRUE(app.waitFor("machineError", "Device disconnected", 20000)) << app.shownNames().toStdString();
    QQuickItem *scanAgain = app.waitFor("scanAgain");
    ASSERT_TRUE(scanAgain && scanAgain->property("text").toString() == "Scan Again");
    ASSERT_TRUE(app.waitStill(scanAgain));
    app.screenshot("03-disconnected");

    // A new scan finds the bike and the session rides on with it.
    ASSERT_TRUE(app.click(scanAgain));
    ASSERT_TRUE(app.waitUntil([&] { return app.find("cardioContent") != nullptr; }, 30000)) << app.shownNames().toStdString();
    ASSERT_TRUE(powerShown(app)) << "the bike's samples come again";
    // The rider rides on for a few seconds with the bike found again.
    app.waitUntil([] { return false; }, 3000);

    ASSERT_TRUE(finishCardio(app)) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("cardioChart", {}, 20000)) << "the log charts the samples";
    const std::vector<movara::backend::Json> workouts = finishedWorkouts();
    ASSERT_EQ(workouts.size(), 1u);
    // About one sample a second for the five seconds before the drop.
    EXPECT_GE(samplesBefore(workouts.front(), dropped), 4) << workouts.front().value("dataPoints", movara::backend::Json()).dump();
    EXPECT_GT(workouts.front().value("dataPoints", movara::backend::Json::array()).size(),
              std::size_t(samplesBefore(workouts.front(), dropped)))
        << "and those after the new scan";
}
