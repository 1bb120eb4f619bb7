import QtQuick
import QtTest
import Movara.Shared
import Movara.Testing

// The drag-and-drop exercise list under a real pointer: a card held for half a second follows the mouse
// and lands where it is let go; the reorder icon only tells how to move cards.
TestCase {
    id: testCase
    name: "NestedExerciseList"
    when: windowShown
    visible: true
    width: 480
    height: 800

    Component {
        id: listComponent
        Item {
            property alias fixture: fixture
            property alias list: list
            width: 440
            height: 760
            NestedListFixture { id: fixture }
            NestedReorderableExerciseList {
                id: list
                width: parent.width
                model: fixture.model
            }
        }
    }

    function centerOf(item, within) {
        return item.mapToItem(within, item.width / 2, item.height / 2)
    }

    function test_longPressDragMovesACard() {
        const page = createTemporaryObject(listComponent, testCase)
        const list = page.list
        waitForRendering(list)
        const cardA = findChild(list, "card:A")
        verify(cardA)
        // Pressed on the card's left edge: the buttons sit at its right end.
        const start = cardA.mapToItem(list, 40, cardA.height / 2)
        mousePress(list, start.x, start.y)
        // Held shorter than the long press: nothing is picked up yet.
        wait(200)
        verify(!page.fixture.model.dragging)
        tryCompare(page.fixture.model, "dragging", true, 2000)
        waitForRendering(list)
        verify(findChild(list, "dragProxy").visible)

        // A gap opens above the card the pointer is over, so the way to D is found again after each step.
        mouseMove(list, start.x, start.y + 10)
        wait(50)
        let target = centerOf(findChild(list, "card:D"), list)
        mouseMove(list, target.x, (start.y + target.y) / 2)
        wait(50)
        target = centerOf(findChild(list, "card:D"), list)
        mouseMove(list, target.x, target.y)
        wait(50)
        verify(findChild(list, "line:D:???").height > 0, "the gap opens where A would land")
        mouseRelease(list, target.x, target.y)
        tryCompare(page.fixture, "listText", "B C A D")
        verify(!page.fixture.model.dragging)
    }

    function test_aShortPressMovesNothing() {
        const page = createTemporaryObject(listComponent, testCase)
        const list = page.list
        waitForRendering(list)
        const cardA = findChild(list, "card:A")
        const start = cardA.mapToItem(list, 40, cardA.height / 2)
        mousePress(list, start.x, start.y)
        const target = centerOf(findChild(list, "card:D"), list)
        mouseMove(list, target.x, target.y)
        mouseRelease(list, target.x, target.y)
        wait(50)
        compare(page.fixture.listText, "A B C D")
    }

    function test_reorderIconOnlyShowsTheSnackBar() {
        const page = createTemporaryObject(listComponent, testCase)
        waitForRendering(page.list)
        const button = findChild(findChild(page.list, "card:A"), "reorderButton")
        verify(button)
        mouseClick(button)
        compare(page.fixture.snacks, ["Tap and hold to rearrange exercises"])
        verify(!page.fixture.model.dragging)
        compare(page.fixture.listText, "A B C D")
    }
}
