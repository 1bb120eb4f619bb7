import QtQuick
import QtTest
import QtQuick.Templates as T
import Movara.Shared

// The dialog layer draws what the stack holds and reports clicks, Escape and clicks beside a dialog back
// to it; the answers come through a real view model.
TestCase {
    id: testCase
    name: "Dialogs"
    when: windowShown
    visible: true
    width: 800
    height: 600

    property int pageClicks: 0

    KitGalleryViewModel { id: model }
    MouseArea { anchors.fill: parent; onClicked: testCase.pageClicks++ }
    DialogLayer { id: layer; stack: model.dialogs }

    Component {
        id: confirmComponent
        ConfirmDialog { title: "Archive client?" }
    }
    Component { id: spyComponent; SignalSpy {} }
    Component {
        id: customDialogComponent
        KitDialog {
            stack: model.dialogs
            dialogId: -1
            kind: DialogStack.Custom
            title: ""
            message: ""
            subtitle: ""
            buttons: []
            dismissible: true
            progress: undefined
            checked: false
            body: Qt.resolvedUrl("DialogBodyTellingItsWidth.qml")
            bodyModel: QtObject { property real widthSeen: -1 }
        }
    }

    Component {
        id: freshLayerComponent
        Item {
            property alias gallery: gallery
            KitGalleryViewModel { id: gallery }
            DialogLayer { stack: gallery.dialogs }
        }
    }

    function test_theDialogsViewIsMadeWithTheFirstDialogAndKept() {
        const fresh = createTemporaryObject(freshLayerComponent, testCase);
        const dialogs = findChild(fresh, "dialogLayerDialogs");
        compare(dialogs.item, null);
        fresh.gallery.showConfirmDialog();
        verify(dialogs.item !== null);
        const host = findChild(fresh, "kitDialogHost");
        verify(host !== null);
        tryCompare(host.dialog, "opened", true);
        fresh.gallery.dialogs.close(host.dialogId, null);
        tryCompare(fresh.gallery.dialogs, "count", 0);
        verify(dialogs.item !== null);
    }

    function openDialog() {
        tryCompare(model.dialogs, "count", 1);
        const dialog = findChild(layer, "kitDialogHost").dialog;
        tryCompare(dialog, "opened", true);
        return dialog;
    }

    function button(dialog, text) {
        return findChild(dialog.footer, "dialogButton_" + text);
    }

    function test_confirmAnswers_data() {
        return [
            { tag: "confirm", close: "Confirm", answer: "confirm: true" },
            { tag: "cancel", close: "Cancel", answer: "confirm: false" },
            { tag: "escape", close: "escape", answer: "confirm: null" },
            { tag: "beside", close: "beside", answer: "confirm: null" },
        ];
    }

    function test_confirmAnswers(data) {
        model.showConfirmDialog();
        const dialog = openDialog();
        compare(dialog.header.text, "Delete Exercise?");
        if (data.close === "escape")
            keyClick(Qt.Key_Escape);
        else if (data.close === "beside")
            mouseClick(T.Overlay.overlay, 5, 5);
        else
            mouseClick(button(dialog, data.close));
        tryCompare(model.dialogs, "count", 0);
        compare(model.lastAnswer, data.answer);
    }

    function cleanup() {
        // Nothing a test left open reaches the next one.
        while (model.dialogs.count > 0)
            model.dialogs.close(findChild(layer, "kitDialogHost").dialogId, null);
    }

    function test_dialogClosedByItsOwnerLeavesTheWindowUsable() {
        // Work that ends closes its dialog from C++ while the popup is still on screen; the next press
        // must reach the page, not what is left of that popup.
        model.showConfirmDialog();
        const dialog = openDialog();
        model.dialogs.close(findChild(layer, "kitDialogHost").dialogId, null);
        compare(model.dialogs.count, 0);
        mouseClick(testCase, 5, 5);
        mousePress(testCase, 20, 20);
        mouseRelease(testCase, 20, 20);
        model.showConfirmDialog();
        const next = openDialog();
        mouseClick(button(next, "Confirm"));
        tryCompare(model.dialogs, "count", 0);
        compare(model.lastAnswer, "confirm: true");
    }

    function test_progressCannotBeDismissed() {
        model.showUploadProgressWhile(100);
        const dialog = openDialog();
        keyClick(Qt.Key_Escape);
        compare(model.dialogs.count, 1);
        tryVerify(() => findChild(dialog.contentItem, "progressPercent").text === "100%", 3000);
        tryCompare(model, "lastAnswer", "upload: uploaded", 3000);
    }

    function test_termsBoxIsKeptWhenCancelled() {
        model.showTosAndEmailPermissionDialog();
        const dialog = openDialog();
        mouseClick(findChild(dialog.contentItem, "emailPermission"));
        mouseClick(button(dialog, "Cancel"));
        tryCompare(model, "lastAnswer", "terms: accepted false, e-mails true");
    }

    function test_choicesAnswerWithTheRowTicked_data() {
        return [
            { tag: "first row", close: "dialogChoice_0", answer: "choices: workout" },
            { tag: "second row", close: "dialogChoice_1", answer: "choices: routine" },
            { tag: "escape", close: "escape", answer: "choices: null" },
        ];
    }

    function test_choicesAnswerWithTheRowTicked(data) {
        model.showChoicesDialog();
        const dialog = openDialog();
        verify(!dialog.footer.visible, "rows, no buttons");
        const first = findChild(dialog.contentItem, "dialogChoice_0");
        verify(first && !first.checked);
        compare(first.text, "Once for this Workout");
        if (data.close === "escape")
            keyClick(Qt.Key_Escape);
        else
            mouseClick(findChild(dialog.contentItem, data.close));
        tryCompare(model.dialogs, "count", 0);
        compare(model.lastAnswer, data.answer);
    }

    function test_pageBuiltConfirmOnlyReports() {
        const dialog = createTemporaryObject(confirmComponent, testCase);
        const confirmed = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: "confirmClicked" });
        dialog.open();
        tryCompare(dialog, "opened", true);
        verify(!findChild(dialog.contentItem.parent, "confirmDescription").visible);
        mouseClick(findChild(dialog.footer, "confirmButton"));
        compare(confirmed.count, 1);
        verify(dialog.opened);
        dialog.close();
    }

    function test_aButtonAnswersOnceAndTheNextClickReachesThePage() {
        model.showConfirmDialog();
        const dialog = openDialog();
        const id = findChild(layer, "kitDialogHost").dialogId;
        const seen = [];
        const record = answeredId => seen.push(answeredId);
        model.dialogs.answered.connect(record);
        const cancel = button(dialog, "Cancel");
        const cancelAt = cancel.mapToItem(testCase, cancel.width / 2, cancel.height / 2);
        pageClicks = 0;
        mouseClick(button(dialog, "Confirm"));
        verify(!dialog.visible, "gone the moment it closes");
        // A click right after, where the dialog's other button stood, is the page's.
        mouseClick(testCase, cancelAt.x, cancelAt.y);
        compare(pageClicks, 1);
        tryCompare(model.dialogs, "count", 0);
        model.dialogs.answered.disconnect(record);
        compare(seen, [id], "answered once");
        compare(model.lastAnswer, "confirm: true");
    }

    // A body is made with its view model and only then given the dialog's size: a body that tells its model its
    // width (a page shown as a peek) once found no model yet, and the engine logged a TypeError.
    function test_aCustomBodyHasItsModelBeforeItsSize() {
        failOnWarning(/TypeError/);
        const host = createTemporaryObject(customDialogComponent, testCase);
        tryCompare(host.dialog, "opened", true);
        const body = findChild(host.dialog.contentItem, "customDialogBody").item;
        verify(body.width > 0);
        compare(host.bodyModel.widthSeen, body.width);
    }
}
