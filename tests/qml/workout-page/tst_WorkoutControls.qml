import QtQuick
import QtQuick.Controls
import QtTest
import Movara.Shared
import Movara.WorkoutPage
import Movara.Testing

// The wide form: the thumbnail strip reorders and pages, and the control strip's finished card stays while
// a name is typed.
TestCase {
    id: testCase
    name: "WorkoutControls"
    when: windowShown
    visible: true
    width: 900
    height: 600

    WorkoutControlsFixture { id: fixture }

    Component {
        id: hostComponent
        Item {
            id: host
            property alias pager: pager
            property alias strip: strip
            property alias thumbnails: thumbnails
            width: 900
            height: 600
            Rectangle { anchors.fill: parent; color: Theme.background00 }
            WorkoutPlayerAppBar {
                id: appBar
                width: parent.width
                model: host.appBarModel
            }
            WorkoutThumbnailStrip {
                id: thumbnails
                anchors.top: appBar.bottom
                width: parent.width
                stripModel: host.stripModel
            }
            SwipeView {
                id: pager
                anchors.top: thumbnails.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                Repeater { model: 4; Item {} }
            }
            WorkoutControls {
                id: strip
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                model: host.controlsModel
                pageController: pager
            }
            property var controlsModel
            property var stripModel
            property var appBarModel
            Binding { target: host.stripModel; property: "selectedIndex"; value: pager.currentIndex }
            Connections {
                target: host.stripModel
                function onPageRequested(page) { pager.currentIndex = page }
            }
        }
    }

    Component {
        id: narrowStripComponent
        WorkoutThumbnailStrip { width: 150; height: 88 }
    }

    // The strip's own buttons, not those of its timer-options dialog.
    function stripButton(strip, name) {
        return findChild(findChild(strip, "stripButtons"), name);
    }

    function makeHost() {
        fixture.useFourExercises();
        const controlsModel = fixture.strip();
        const host = createTemporaryObject(hostComponent, testCase,
                                           { controlsModel: controlsModel, stripModel: fixture.thumbnails(),
                                             appBarModel: fixture.appBar() });
        waitForRendering(host);
        return host;
    }

    function test_longPressDragMovesTheExerciseTwoPlacesOn() {
        const host = makeHost();
        const list = host.thumbnails;
        const first = findChild(list, "thumbnail-0");
        const third = findChild(list, "thumbnail-2");
        // In the list's frame: the dragged tile moves along under the pointer.
        const from = first.mapToItem(list, first.width / 2, first.height / 2);
        const to = third.mapToItem(list, third.width / 2 + 4, third.height / 2);
        mousePress(list, from.x, from.y);
        wait(600);
        mouseMove(list, (from.x + to.x) / 2, to.y);
        mouseMove(list, to.x, to.y);
        mouseRelease(list, to.x, to.y);
        compare(fixture.exerciseOrder, "B C A D");
        compare(fixture.currentExercise, "A");
    }

    function test_aTapPagesThePager() {
        const host = makeHost();
        mouseClick(findChild(host.thumbnails, "thumbnail-2"));
        tryCompare(host.pager, "currentIndex", 2);
        const tile = findChild(host.thumbnails, "thumbnail-2");
        tryCompare(tile, "opacity", 1);

        // The page shown is not the exercise in play: the card says so and leads back.
        tryCompare(host.strip.model, "topPanel", "disclaimer");
        verify(findChild(host.strip, "disclaimer").visible);
        host.strip.keyboardVisible = true;
        verify(!findChild(host.strip, "topArea").visible);
        host.strip.keyboardVisible = false;
        const card = findChild(host.strip, "disclaimer");
        tryCompare(findChild(host.strip, "topArea"), "height", card.implicitHeight);
        mouseClick(findChild(host.strip, "backToCurrent"));
        tryCompare(host.pager, "currentIndex", 0);
        tryCompare(host.strip.model, "topPanel", "");
    }

    function test_aPageOutOfSightBringsItsTileTo0_3OfTheWidth() {
        fixture.useFourExercises();
        fixture.strip();
        const strip = createTemporaryObject(narrowStripComponent, testCase, { stripModel: fixture.thumbnails() });
        waitForRendering(strip);
        const tileX = () => {
            const tile = findChild(strip, "thumbnail-2");
            return tile ? tile.mapToItem(strip, 0, 0).x : Infinity;
        };
        verify(tileX() >= strip.width);
        strip.stripModel.selectedIndex = 2;
        tryVerify(() => Math.abs(tileX() - 0.3 * strip.width) < 1, 1000);
    }

    function test_theFinishedCardStaysWhileANameIsTyped() {
        const host = makeHost();
        const strip = host.strip;
        for (let set = 0; set < 5; ++set) {
            if (set > 0)
                mouseClick(stripButton(strip, "nextSet"));
            else
                mouseClick(stripButton(strip, "playSmall"));
            mouseClick(stripButton(strip, "done"));
        }
        // The pager shows the last exercise, as the workout player moves it there in the app.
        host.pager.currentIndex = 3;
        tryCompare(strip.model, "topPanel", "finished");
        tryCompare(findChild(strip, "topArea"), "height", findChild(strip, "finishedCard").implicitHeight);
        const name = findChild(strip, "workoutNameInput");
        mouseClick(name);
        // As an on-screen keyboard opens for the field: the card stays, the buttons give way.
        strip.keyboardVisible = true;
        keyClick("X");
        compare(strip.model.finishedSheet.workoutName, "WorkoutX");
        verify(findChild(strip, "topArea").visible);
        verify(findChild(strip, "finishedCard").visible);
        verify(!findChild(strip, "controlRow").visible);
        strip.keyboardVisible = false;
        mouseClick(findChild(strip, "finishAndSave"));
        compare(fixture.finishes, 1);
        mouseClick(findChild(strip, "closeFinished"));
        tryCompare(strip.model, "topPanel", "");
    }

    function test_screenshots() {
        if (fixture.screenshotDir.length === 0)
            skip("MOVARA_SCREENSHOT_DIR is not set")
        const wasDark = Theme.dark
        Theme.dark = true
        const host = makeHost()
        mouseClick(stripButton(host.strip, "playSmall"))
        waitForRendering(host)
        grabImage(host).save(fixture.screenshotDir + "/workout-controls-set.png")
        mouseClick(stripButton(host.strip, "done"))
        host.pager.currentIndex = 2
        waitForRendering(host)
        wait(400)
        grabImage(host).save(fixture.screenshotDir + "/workout-controls-rest.png")
        for (let set = 1; set < 5; ++set) {
            mouseClick(stripButton(host.strip, "nextSet"))
            mouseClick(stripButton(host.strip, "done"))
        }
        host.pager.currentIndex = 3
        tryCompare(host.strip.model, "topPanel", "finished")
        wait(400)
        grabImage(host).save(fixture.screenshotDir + "/workout-controls-finished.png")
        Theme.dark = wasDark
    }
}
