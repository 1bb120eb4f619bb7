import QtQuick
import QtTest
import Movara.Shared
import Movara.Testing

// The dialog over a finishing workout as the kit's dialog layer draws it: the step of the finish under its
// bar, the hint, and that only the finish closes it.
TestCase {
    id: testCase
    name: "FinishingWorkoutProgressDialog"
    when: windowShown
    visible: true
    width: 800
    height: 600

    DialogStack { id: stack }
    DialogLayer { id: layer; anchors.fill: parent; stack: stack }
    FinishDialogFixture { id: fixture; stack: stack }

    function openDialog() {
        fixture.show();
        tryCompare(stack, "count", 1);
        const dialog = findChild(layer, "kitDialogHost").dialog;
        tryCompare(dialog, "opened", true);
        tryVerify(() => findChild(dialog.contentItem, "finishingMessage") !== null);
        return dialog;
    }

    function part(dialog, name) {
        return findChild(dialog.contentItem, name);
    }

    function cleanup() {
        fixture.close();
        tryCompare(stack, "count", 0);
        fixture.setStep("");
    }

    function test_theStepOfTheFinishUnderItsBar() {
        const dialog = openDialog();
        compare(part(dialog, "finishingMessage").text, "Loading...", "no step named yet");
        verify(part(dialog, "finishingProgressBar").indeterminate);
        compare(part(dialog, "finishingHint").text, "Please do not close the app while uploading");
        fixture.setStep("Saving Workout...");
        compare(part(dialog, "finishingMessage").text, "Saving Workout...");
        fixture.setStep("Updating Progress...");
        compare(part(dialog, "finishingMessage").text, "Updating Progress...");
    }

    function test_theRunningSegmentCrossesTheTrackInSteps() {
        const dialog = openDialog();
        const bar = part(dialog, "finishingProgressBar");
        const fill = part(dialog, "finishingProgressFill");
        compare(fill.width, bar.contentItem.width / 3);
        const seen = [fill.x];
        tryVerify(() => {
            if (seen[seen.length - 1] !== fill.x)
                seen.push(fill.x);
            return seen.length >= 3;
        }, 2000, "the segment moves on while the finish gives no fraction");
        verify(seen[1] > seen[0] || seen[2] > seen[1], "rightwards");
    }

    function test_onlyTheFinishClosesIt() {
        const dialog = openDialog();
        keyClick(Qt.Key_Escape);
        mouseClick(layer, 5, 5);
        wait(50);
        compare(stack.count, 1, "neither Escape nor a click beside it closes it");
        fixture.show();
        compare(stack.count, 1, "a second finish shows the one dialog");
        fixture.close();
        tryCompare(stack, "count", 0);
    }
}
