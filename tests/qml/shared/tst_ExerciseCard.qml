import QtQuick
import QtTest
import Movara.Shared

// The exercise card as a routine page uses it: the header tap reaches the caller, which expands and
// collapses the card; the goal chip explains the prescription and the note button shows the coach's note.
TestCase {
    id: testCase
    name: "ExerciseCard"
    when: windowShown
    visible: true
    width: 480
    height: 600

    DialogStack { id: stack }
    DialogLayer { id: layer; stack: stack; anchors.fill: parent }
    ExerciseViewActions { id: cardActions; stack: stack }
    SignalSpy { id: presetSpy; target: cardActions; signalName: "presetRequested" }

    readonly property var dip: ExerciseViews.fromJson({
        type: "BASE_EXERCISE", id: "e", name: "Dip", sets: 3, note: "Lower slowly", presetId: "dip-preset",
        behavior: { repRange: "8-12", intensity: "2", intensityMetric: "RIR", rest: 90 }
    }, false)

    Component {
        id: cardComponent
        ExerciseCard {
            id: card
            width: 440
            exercise: testCase.dip
            viewActions: cardActions
            body: Rectangle { objectName: "bodyContent"; implicitHeight: 120; color: "teal" }
            onTapped: card.expanded = !card.expanded
        }
    }

    function cleanup() {
        while (stack.count > 0)
            stack.close(findChild(layer, "kitDialogHost").dialogId, null);
        presetSpy.clear();
    }

    function test_headerTapExpandsAndCollapses() {
        const card = createTemporaryObject(cardComponent, testCase);
        const header = findChild(card, "exerciseCardHeader");
        const body = findChild(card, "exerciseCardBody");
        waitForRendering(card);
        compare(card.expanded, false);
        compare(body.height, 0);

        mouseClick(header, 200, 20);
        compare(card.expanded, true);
        tryCompare(body, "height", 120);
        verify(findChild(card, "bodyContent") !== null);
        // The expanded header shows the set counter instead of the picture and the chips.
        tryCompare(card, "height", header.height + 120);
        const counter = findChild(card, "headerCounter");
        verify(counter.visible);
        compare(findChild(counter, "setCounterText").text, "3x");

        mouseClick(header, 200, 20);
        compare(card.expanded, false);
        tryCompare(body, "height", 0);
    }

    function test_goalChipOpensThePrescriptionExplanation() {
        const card = createTemporaryObject(cardComponent, testCase);
        waitForRendering(card);
        const info = findChild(card, "headerInfo");
        const chips = [];
        for (let i = 0; i < info.children.length; ++i)
            if (info.children[i].chip !== undefined)
                chips.push(info.children[i]);
        compare(chips.map(c => c.chip.text), ["3 Sets", "8-12 Reps @ 2 RIR", "01:30"]);
        compare(chips.map(c => c.chip.tappable), [false, true, false]);

        mouseClick(chips[1]);
        tryCompare(stack, "count", 1);
        const dialog = findChild(layer, "kitDialogHost").dialog;
        tryVerify(() => findChild(dialog.contentItem, "repRange") !== null);
        compare(findChild(dialog.contentItem, "repRange").text, "8-12 REPS");
        compare(findChild(dialog.contentItem, "intensity").text, "2 RIR");
        compare(findChild(dialog.contentItem, "explanation").text, "Stop 2 Reps before reaching failure.");
    }

    function test_noteButtonShowsTheNote() {
        const card = createTemporaryObject(cardComponent, testCase);
        waitForRendering(card);
        const note = findChild(card, "exerciseNoteButton");
        verify(note.visible);
        mouseClick(note);
        tryCompare(stack, "count", 1);
        const dialog = findChild(layer, "kitDialogHost").dialog;
        tryVerify(() => findChild(dialog.contentItem, "dialogMessage") !== null);
        compare(findChild(dialog.contentItem, "dialogMessage").text, "Lower slowly");
    }

    function test_tutorButtonAsksForThePresetPage() {
        const card = createTemporaryObject(cardComponent, testCase);
        waitForRendering(card);
        mouseClick(findChild(card, "presetTutorButton"));
        compare(presetSpy.count, 1);
        compare(presetSpy.signalArguments[0][0], "dip-preset");
        compare(presetSpy.signalArguments[0][1], "");
    }

    Component {
        id: videoComponent
        ExerciseVideoItem { width: 320 }
    }

    function test_videoShowsTheAttachmentItemElseThePreview() {
        const withAttachment = createTemporaryObject(videoComponent, testCase, {
            video: ExerciseViews.video({ id: "p", name: "Dip", previewType: "image",
                attachment: { fileUrl: "https://x/dip.mp4", fileType: "video", isTutorial: true } })
        });
        compare(withAttachment.height, 180);
        const media = findChild(withAttachment, "exerciseAttachmentMedia");
        verify(media !== null);
        compare(media.attachment.fileUrl, "https://x/dip.mp4");
        compare(media.type, "video");
        verify(media.showControls);
        compare(findChild(withAttachment, "exerciseVideoMedia"), null);

        // Reading a preset turns its older preview fields into an attachment, so only a preset without
        // either shows the plain media item, with its placeholder.
        const bare = createTemporaryObject(videoComponent, testCase, { video: ExerciseViews.video({ id: "p", name: "Dip" }) });
        const plain = findChild(bare, "exerciseVideoMedia");
        verify(plain !== null);
        compare(plain.url, "");
        compare(findChild(bare, "exerciseAttachmentMedia"), null);
    }

    function shownChild(item, name) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i];
            if (child.objectName === name && child.visible)
                return child;
            const found = shownChild(child, name);
            if (found !== null)
                return found;
        }
        return null;
    }

    function test_challengeBadgeOpensItsHelpText() {
        const card = createTemporaryObject(cardComponent, testCase, {
            exercise: ExerciseViews.fromJson({ type: "REP_CHALLENGE_TYPE", id: "r", name: "Push-up", challengeGoal: 50 }, false)
        });
        waitForRendering(card);
        // The header holds a title for each of its layouts; the collapsed card shows the one with the picture.
        const badge = shownChild(card, "badgeHelp");
        verify(badge !== null);
        compare(findChild(badge, "helpLabel").text, "Rep Challenge");
        mouseClick(findChild(badge, "helpItemArea"));
        const dialog = findChild(badge, "helpItemDialog");
        tryVerify(() => dialog.opened);
        compare(dialog.helpTitle, "Rep Challenge Exercise");
        dialog.close();
    }
}
