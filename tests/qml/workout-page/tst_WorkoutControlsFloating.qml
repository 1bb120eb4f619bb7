import QtQuick
import QtQuick.Controls
import QtTest
import Movara.Shared
import Movara.WorkoutPage
import Movara.Testing

// The floating controls over a pager of two exercise pages: the buttons reach the workout player, the
// timer switches reach the settings, and the panels above the buttons page the pager or move the workout.
TestCase {
    id: testCase
    name: "WorkoutControlsFloating"
    when: windowShown
    visible: true
    width: 420
    height: 800

    WorkoutControlsFixture { id: fixture }

    Component {
        id: hostComponent
        Item {
            id: host
            property alias pager: pager
            property alias controls: controls
            width: 420
            height: 800
            SwipeView {
                id: pager
                anchors.fill: parent
                Item {}
                Item {}
            }
            WorkoutControlsFloating {
                id: controls
                model: fixture.controls()
                pageController: pager
            }
        }
    }

    // Clicks a control once the panel has laid out its new state: the top panel grows over 200 ms.
    function click(parent, objectName) {
        const item = findChild(parent, objectName);
        verify(item, objectName);
        tryVerify(() => item.visible && item.enabled, 1000, objectName);
        wait(250);
        mouseClick(item);
    }

    function makeHost() {
        const host = createTemporaryObject(hostComponent, testCase);
        waitForRendering(host);
        return host;
    }

    function test_buttonsReachThePlayer() {
        const host = makeHost();
        const controls = host.controls;
        click(controls, "play");
        verify(fixture.isPlaying);
        // A running set offers the small play and done.
        verify(!findChild(controls, "nextSet").visible);
        tryCompare(findChild(controls, "done"), "visible", true);
        click(controls, "done");
        compare(findChild(controls, "phaseLabel").text, "Rest");
        compare(findChild(controls, "timerText").text, "00:30");
        const next = findChild(controls, "nextSet");
        verify(next.visible && next.enabled);
        click(controls, "nextSet");
        compare(fixture.currentSet, 1);
    }

    function test_timerOptionsReachTheTimerAndTheSettings() {
        const host = makeHost();
        const controls = host.controls;
        click(controls, "play");
        click(controls, "done");
        click(controls, "timerOptions");
        const dialog = findChild(controls, "timerOptionsDialog");
        tryCompare(dialog, "opened", true);
        click(dialog.contentItem, "plusFifteen");
        compare(fixture.remainingMillis, 45000);
        click(dialog.contentItem, "minusFifteen");
        compare(fixture.remainingMillis, 30000);
        const switches = [["autoAdvanceSwitch", "autoAdvanceAfterRest"], ["autoStartRestSwitch", "autoStartRestTimer"],
                          ["getReadySwitch", "playGetReady"]];
        for (const [objectName, setting] of switches) {
            const before = fixture[setting];
            const toggle = findChild(dialog.contentItem, objectName);
            mouseClick(toggle);
            compare(fixture[setting], !before, setting);
            compare(toggle.checked, !before, objectName);
        }
        click(dialog.contentItem, "previousSet");
        compare(fixture.currentSet, 0);
    }

    function test_startNowMakesTheViewedExerciseCurrent() {
        const host = makeHost();
        const controls = host.controls;
        click(controls, "play");
        click(controls, "done");
        click(controls, "nextSet");
        click(controls, "done");
        host.pager.currentIndex = 1;
        tryCompare(controls.model, "topPanel", "disclaimer");
        tryCompare(findChild(controls, "continueText"), "text", "Continuing with B after current rest");
        click(controls, "startNow");
        compare(fixture.currentExercise, "B");
        tryCompare(controls.model, "topPanel", "");
    }

    function test_backAndViewPageThePager() {
        const host = makeHost();
        const controls = host.controls;
        click(controls, "play");
        click(controls, "done");
        host.pager.currentIndex = 1;
        tryCompare(controls.model, "topPanel", "disclaimer");
        click(controls, "backToCurrent");
        tryCompare(host.pager, "currentIndex", 0);
        click(controls, "nextSet");
        click(controls, "done");
        tryCompare(controls.model, "topPanel", "preview");
        click(controls, "viewNext");
        tryCompare(host.pager, "currentIndex", 1);
    }

    function test_theFinishedSheetFinishesThroughTheFinishFlowAndCloses() {
        const host = makeHost();
        const controls = host.controls;
        click(controls, "play");
        click(controls, "done");
        click(controls, "nextSet");
        click(controls, "done");
        click(controls, "nextSet");
        click(controls, "done");
        // The player pages the pager to the exercise it moved to; here the test does.
        host.pager.currentIndex = 1;
        tryCompare(controls.model, "topPanel", "finished");
        verify(!findChild(controls, "play").enabled);
        // The running time since the workout's start, refreshed every second.
        const duration = findChild(controls, "workoutDuration");
        compare(duration.text, "01:01");
        fixture.advanceRunningTime(1000);
        compare(duration.text, "01:02");
        click(controls, "finishAndSave");
        compare(fixture.finishes, 1);
        click(controls, "closeFinished");
        tryCompare(controls.model, "topPanel", "");
    }
}
