import QtQuick
import QtTest
import Movara.Shared
import Movara.WorkoutPage
import Movara.Testing

// A set row over a running exercise: typing reaches the player, a re-render leaves the focused field alone,
// and a swipe offers the note and deleting the set.
TestCase {
    id: testCase
    name: "ExerciseSetInputs"
    when: windowShown
    visible: true
    width: 480
    height: 400

    SetRowFixture { id: fixture }

    Component {
        id: rowComponent
        ExerciseSetInputs { width: 440 }
    }

    function makeRow(index) {
        return createTemporaryObject(rowComponent, testCase, { model: fixture.row(index) });
    }

    function init() {
        fixture.load(JSON.stringify({ id: "e", name: "Dip", behavior: { repRange: "8" }, sets: [{}, {}] }));
    }

    function test_typingReachesThePlayer() {
        const row = makeRow(0);
        const field = findChild(row, "repField");
        mouseClick(field);
        keyClick(Qt.Key_1);
        keyClick(Qt.Key_2);
        keyClick(Qt.Key_Comma);
        keyClick(Qt.Key_5);
        compare(field.text, "12.5");
        compare(fixture.reps(0), 12.5);
        keyClick(Qt.Key_A);
        compare(field.text, "12.5");
    }

    function test_aRerenderKeepsTheTextOfTheFocusedField() {
        const row = makeRow(0);
        const field = findChild(row, "repField");
        mouseClick(field);
        keyClick(Qt.Key_7);
        fixture.countReps(0, 9);
        compare(field.text, "7");
        // Once the focus has left, the stored value shows.
        field.focus = false;
        compare(field.text, "9");
        fixture.countReps(0, 11);
        compare(field.text, "11");
    }

    function test_swipeOffersNoteAndDeleteWhichRemovesTheSet() {
        const row = makeRow(1);
        waitForRendering(row);
        // From the free middle of the row, where no input takes the press.
        mouseDrag(row, 260, row.height - 20, -row.width / 2, 0);
        tryCompare(row.swipe, "position", -1);
        const note = findChild(row, "setNote");
        const remove = findChild(row, "setDelete");
        verify(note.visible);
        verify(remove.visible);
        mouseClick(remove);
        compare(fixture.setCount(), 1);
    }

    function test_noteActionOpensTheSetsPage() {
        const row = makeRow(0);
        waitForRendering(row);
        mouseDrag(row, 260, row.height - 20, -row.width / 2, 0);
        tryCompare(row.swipe, "position", -1);
        mouseClick(findChild(row, "setNote"));
        compare(fixture.notesOpened, 1);
        tryCompare(row.swipe, "position", 0);
    }

    function test_bandDialogWritesTheChosenBandAndStaysOpen() {
        fixture.load(JSON.stringify({ id: "e", name: "Pull-up", enableBandAssisted: true, sets: [{}, {}] }));
        const row = makeRow(0);
        const button = findChild(row, "bandButton");
        verify(button.visible);
        mouseClick(button);
        const dialog = findChild(row, "bandDialog");
        verify(dialog);
        tryCompare(dialog, "opened", true);
        const medium = findChild(dialog.contentItem, "bandChoice3");
        mouseClick(medium);
        compare(fixture.band(0), "medium");
        verify(dialog.opened);
        mouseClick(findChild(dialog.footer, "bandDone"));
        tryVerify(() => !dialog || !dialog.visible);
    }
}
