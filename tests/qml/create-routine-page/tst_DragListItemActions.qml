import QtQuick
import QtTest
import Movara.Shared
import Movara.CreateRoutinePage

// An exercise list item's actions: the delete and reorder buttons made in one item draw what two icon
// buttons side by side draw, before their buttons are made and after; the buttons are made when the actions
// are first pointed at, pressed or reached by Tab or Shift+Tab, which lands on the first or the last; each
// button clicks by the pointer, by Space while focused and by a screen reader's press, each asks for its own
// action only, and a card that may not delete has its delete button disabled.
TestCase {
    id: testCase
    name: "DragListItemActions"
    when: windowShown
    visible: true
    width: 240
    height: 140

    // The two icon buttons on top, the actions item 60 pixels below them.
    Component {
        id: pairComponent
        Rectangle {
            property alias actions: actions
            property alias buttons: buttons
            width: 200
            height: 120
            color: Theme.background10
            Item {
                id: buttons
                width: 96
                height: 48
                DragListIconButton { icon: "delete"; accessibleName: "Remove" }
                DragListIconButton { x: 48; icon: "menu"; accessibleName: "Rearrange" }
            }
            DragListItemActions {
                id: actions
                y: 60
                color: Theme.text
                deleteName: "Remove"
                reorderName: "Rearrange"
            }
        }
    }
    Component { id: spyComponent; SignalSpy {} }

    // Makes the buttons as the pointer does, coming over the actions and going; the button it was over
    // no longer shows its hover.
    function madeButtons(pair) {
        mouseMove(pair, 150, 30)
        mouseMove(pair.actions, 24, 24)
        verify(pair.actions.buttonsMade)
        verify(findChild(pair.actions, "deleteButton").hovered)
        mouseMove(pair, 150, 30)
        verify(!findChild(pair.actions, "deleteButton").hovered)
    }

    // How many pixels of the 96 by 48 box at the top differ from the box 60 pixels below, by more than a shade.
    function differingPixels(picture) {
        let differing = 0
        for (let y = 0; y < 48; ++y) {
            for (let x = 0; x < 96; ++x) {
                const p = picture.pixel(x, y), q = picture.pixel(x, y + 60)
                if (Math.abs(p.r - q.r) > 0.02 || Math.abs(p.g - q.g) > 0.02 || Math.abs(p.b - q.b) > 0.02)
                    ++differing
            }
        }
        return differing
    }

    function test_itDrawsWhatTwoIconButtonsDraw_data() {
        return [{tag: "with the reorder hint", reorder: true}, {tag: "without", reorder: false}]
    }

    function test_itDrawsWhatTwoIconButtonsDraw(data) {
        const pair = createTemporaryObject(pairComponent, testCase)
        pair.actions.showReorder = data.reorder
        pair.buttons.children[1].visible = data.reorder
        waitForRendering(pair)
        compare(pair.actions.implicitWidth, data.reorder ? 96 : 48)
        compare(pair.actions.implicitHeight, 48)
        verify(!pair.actions.buttonsMade)
        const picture = grabImage(pair)
        verify(differingPixels(picture) === 0, "differing pixels: " + differingPixels(picture))
        // The buttons, once made, draw what the picture drew.
        madeButtons(pair)
        waitForRendering(pair)
        const made = grabImage(pair)
        verify(differingPixels(made) === 0, "differing pixels once made: " + differingPixels(made))
        // The symbols are drawn: the box differs from the bare background beside it.
        let drawn = 0
        for (let x = 0; x < 48; ++x)
            drawn += Qt.colorEqual(picture.pixel(x, 84), picture.pixel(150, 84)) ? 0 : 1
        verify(drawn > 0, "the delete symbol is drawn")
    }

    function test_eachButtonAsksForItsOwnAction_data() {
        const rows = []
        for (const button of ["deleteButton", "reorderButton"]) {
            for (const how of ["click", "Space", "screen reader"])
                rows.push({tag: button + " by " + how, button: button, how: how})
        }
        return rows
    }

    function test_eachButtonAsksForItsOwnAction(data) {
        const pair = createTemporaryObject(pairComponent, testCase)
        waitForRendering(pair)
        madeButtons(pair)
        const deletes = createTemporaryObject(spyComponent, testCase, {target: pair.actions, signalName: "deleteRequested"})
        const hints = createTemporaryObject(spyComponent, testCase, {target: pair.actions, signalName: "reorderHintRequested"})
        const button = findChild(pair.actions, data.button)
        verify(button)
        compare(button.Accessible.role, Accessible.Button)
        compare(button.Accessible.name, data.button === "deleteButton" ? "Remove" : "Rearrange")
        if (data.how === "click") {
            mouseClick(button)
        } else if (data.how === "Space") {
            button.forceActiveFocus()
            keyClick(Qt.Key_Space)
        } else {
            button.Accessible.pressAction()
        }
        compare(deletes.count, data.button === "deleteButton" ? 1 : 0)
        compare(hints.count, data.button === "reorderButton" ? 1 : 0)
    }

    function test_theNamesFollowAndADisabledDeleteAsksNothing() {
        const pair = createTemporaryObject(pairComponent, testCase)
        waitForRendering(pair)
        pair.actions.deleteName = "Erase"
        madeButtons(pair)
        compare(findChild(pair.actions, "deleteButton").Accessible.name, "Erase")
        const deletes = createTemporaryObject(spyComponent, testCase, {target: pair.actions, signalName: "deleteRequested"})
        pair.actions.deleteName = "Delete"
        compare(findChild(pair.actions, "deleteButton").Accessible.name, "Delete")
        pair.actions.canDelete = false
        const button = findChild(pair.actions, "deleteButton")
        verify(!button.enabled)
        mouseClick(button)
        compare(deletes.count, 0)
        // Tab passes from the delete button to the reorder button.
        pair.actions.canDelete = true
        button.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(findChild(pair.actions, "reorderButton").activeFocus)
    }

    // The pointer over a button, a first press there, Tab and Shift+Tab each make the buttons; a press
    // makes them and clicks the one it was over, Tab lands on the first button that takes the focus and
    // Shift+Tab on the last, and the focus never comes back to the place it made them from.
    function test_firstUseMakesTheButtons_data() {
        return [
            {tag: "pointed at the delete button", how: "point", at: 24, hovered: "deleteButton"},
            {tag: "pointed at the reorder button", how: "point", at: 72, hovered: "reorderButton"},
            {tag: "clicked on delete", how: "click", at: 24, deletes: 1},
            {tag: "clicked on reorder", how: "click", at: 72, hints: 1},
            {tag: "clicked on a delete that may not delete", how: "click", at: 24, canDelete: false},
            {tag: "reached by Tab", how: "tab", focused: "deleteButton"},
            {tag: "reached by Tab where it may not delete", how: "tab", canDelete: false, focused: "reorderButton"},
            {tag: "reached by Shift+Tab", how: "backtab", focused: "reorderButton"},
            {tag: "reached by Shift+Tab without the reorder hint", how: "backtab", reorder: false, focused: "deleteButton"},
        ]
    }

    function test_firstUseMakesTheButtons(data) {
        const pair = createTemporaryObject(pairComponent, testCase)
        pair.actions.canDelete = data.canDelete !== false
        pair.actions.showReorder = data.reorder !== false
        // The pointer rests away from the actions: a view points at what comes under a resting pointer.
        mouseMove(pair, 190, 110)
        waitForRendering(pair)
        const deletes = createTemporaryObject(spyComponent, testCase, {target: pair.actions, signalName: "deleteRequested"})
        const hints = createTemporaryObject(spyComponent, testCase, {target: pair.actions, signalName: "reorderHintRequested"})
        verify(!pair.actions.buttonsMade)
        compare(findChild(pair.actions, "deleteButton"), null)
        const before = pair.buttons.children[1]
        const after = pair.buttons.children[0]
        if (data.how === "point") {
            mouseMove(pair, 150, 30)
            mouseMove(pair.actions, data.at, 24)
        } else if (data.how === "click") {
            mouseClick(pair.actions, data.at, 24)
        } else if (data.how === "tab") {
            before.forceActiveFocus()
            keyClick(Qt.Key_Tab)
        } else {
            // The chain wraps from the first button of the scene to the actions, its last stop.
            after.forceActiveFocus()
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
        }
        verify(pair.actions.buttonsMade)
        const deleteButton = findChild(pair.actions, "deleteButton")
        const reorderButton = findChild(pair.actions, "reorderButton")
        compare(deleteButton.enabled, data.canDelete !== false)
        compare(reorderButton.visible, data.reorder !== false)
        compare(deleteButton.hovered, data.hovered === "deleteButton")
        compare(reorderButton.hovered, data.hovered === "reorderButton")
        compare(deletes.count, data.deletes || 0)
        compare(hints.count, data.hints || 0)
        if (data.focused) {
            verify(findChild(pair.actions, data.focused).activeFocus, data.focused + " has the focus")
            verify(!pair.actions.activeFocusOnTab, "the place leaves the focus chain")
            keyClick(Qt.Key_Tab, data.how === "tab" ? Qt.ShiftModifier : Qt.NoModifier)
            verify((data.how === "tab" ? before : after).activeFocus, "the focus goes back past the place")
        }
    }
}
