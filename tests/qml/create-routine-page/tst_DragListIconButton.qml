import QtQuick
import QtTest
import Movara.Shared
import Movara.CreateRoutinePage

// An exercise list item's icon action is one painted item: it draws what the row's icon button (a mouse
// area over a symbol face) draws, at rest, pointed at, pressed and focused, and clicks as it does: by a
// press released over it, by Space or Enter while focused, never while disabled.
TestCase {
    id: testCase
    name: "DragListIconButton"
    when: windowShown
    visible: true
    width: 200
    height: 100

    // The tree on the left, the one item 60 pixels to its right.
    Component {
        id: pairComponent
        Rectangle {
            property alias tree: tree
            property alias face: face
            width: 120
            height: 60
            color: Theme.background10
            RowIconButton {
                id: tree
                implicitWidth: 48
                implicitHeight: 48
                icon: "delete"
                accessibleName: "Remove"
            }
            DragListIconButton {
                id: face
                x: 60
                icon: "delete"
                accessibleName: "Remove"
            }
        }
    }
    Component { id: spyComponent; SignalSpy { signalName: "clicked" } }

    // How many pixels of the 48-pixel square differ between the left of `a` and the place 60 pixels to the right
    // in `b`, by more than `shade`.
    function differingPixels(a, b, shade) {
        let differing = 0
        for (let y = 0; y < 48; ++y) {
            for (let x = 0; x < 48; ++x) {
                const p = a.pixel(x, y), q = b.pixel(x + 60, y)
                if (Math.abs(p.r - q.r) > shade || Math.abs(p.g - q.g) > shade || Math.abs(p.b - q.b) > shade)
                    ++differing
            }
        }
        return differing
    }

    // Each state is reached on the tree, then on the face, and the two pictures compared.
    function test_itDrawsWhatTheRowsIconButtonDraws_data() {
        return [{tag: "at rest"}, {tag: "pointed at"}, {tag: "pressed"}, {tag: "focused"}]
    }

    function test_itDrawsWhatTheRowsIconButtonDraws(data) {
        const pair = createTemporaryObject(pairComponent, testCase)
        waitForRendering(pair)
        const restPicture = grabImage(pair)
        const reach = (button) => {
            if (data.tag === "pointed at" || data.tag === "pressed")
                mouseMove(button, 24, 24)
            if (data.tag === "pressed")
                mousePress(button, 24, 24)
            if (data.tag === "focused")
                button.forceActiveFocus()
            waitForRendering(pair)
        }
        const leave = (button) => {
            if (data.tag === "pressed")
                mouseRelease(button, 24, 24)
            mouseMove(pair, 110, 55)
        }
        reach(pair.tree)
        const treePicture = grabImage(pair)
        leave(pair.tree)
        reach(pair.face)
        const facePicture = grabImage(pair)
        compare(pair.face.halo, data.tag !== "at rest")
        leave(pair.face)
        // Alike to within a shade finer than the tint, so that a tint of the wrong depth shows.
        const differing = differingPixels(treePicture, facePicture, 0.02)
        verify(differing < 48 * 48 / 50, "differing pixels: " + differing)
        // The tint shows, faint as it is: the button at rest differs from the tinted one.
        if (data.tag !== "at rest")
            verify(differingPixels(restPicture, facePicture, 0.01) > 48 * 48 / 4, "the tint is drawn")
    }

    function test_itClicksByPointerAndKeys() {
        const pair = createTemporaryObject(pairComponent, testCase)
        waitForRendering(pair)
        const spy = createTemporaryObject(spyComponent, testCase, {target: pair.face})
        mouseClick(pair.face)
        compare(spy.count, 1)
        // A press let go off the button is no click.
        mousePress(pair.face, 24, 24)
        mouseMove(pair.face, 24, 24)
        mouseRelease(pair, 110, 55)
        compare(spy.count, 1)
        verify(!pair.face.pressed)
        // Tab reaches it from the button before it.
        pair.tree.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(pair.face.activeFocus)
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter)
        compare(spy.count, 4)
        compare(pair.face.Accessible.name, "Remove")
        compare(pair.face.Accessible.role, Accessible.Button)
        pair.face.enabled = false
        mouseClick(pair.face)
        compare(spy.count, 4)
        verify(!pair.face.halo)
    }
}
