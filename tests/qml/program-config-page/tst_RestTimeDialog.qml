import QtQuick
import QtTest
import QtQuick.Templates as T
import Movara.Shared
import Movara.ProgramConfigPage

// The rest time dialog as the kit's dialog layer draws it: what reaches its field, its steps, the box's two
// wordings and what each way of closing it answers.
TestCase {
    id: testCase
    name: "RestTimeDialog"
    when: windowShown
    visible: true
    width: 800
    height: 600

    DialogStack { id: stack }
    DialogLayer { id: layer; stack: stack }
    RestTimeDialogOpener { id: opener; stack: stack }
    SignalSpy { id: savedSpy; target: opener; signalName: "saved" }
    SignalSpy { id: cancelledSpy; target: opener; signalName: "cancelled" }
    // Puts a text on the clipboard, as another program would before the user pastes it.
    TextInput { id: clipboardSource; visible: false }

    function openDialog(initialRest, showSaveOption, abilityName) {
        opener.open(initialRest, showSaveOption, abilityName);
        tryCompare(stack, "count", 1);
        const dialog = findChild(layer, "kitDialogHost").dialog;
        tryCompare(dialog, "opened", true);
        tryVerify(() => findChild(dialog.contentItem, "restField") !== null);
        return dialog;
    }

    function part(dialog, name) {
        return findChild(dialog.contentItem, name);
    }

    function button(dialog, text) {
        return findChild(dialog.footer, "dialogButton_" + text);
    }

    function init() {
        savedSpy.clear();
        cancelledSpy.clear();
    }

    function cleanup() {
        while (stack.count > 0)
            stack.close(findChild(layer, "kitDialogHost").dialogId, null);
    }

    function test_titleAndStartingRest() {
        const dialog = openDialog(0, false);
        compare(dialog.header.text, "Edit Rest Times");
        compare(part(dialog, "restField").text, "0");
        compare(part(dialog, "restField").placeholderText, "120");
        compare(part(dialog, "inputLabel").text, "Rest");
    }

    function test_onlyDigitsReachTheField() {
        const dialog = openDialog(0, false);
        const field = part(dialog, "restField");
        field.forceActiveFocus();
        field.selectAll();
        keyClick(Qt.Key_1);
        keyClick(Qt.Key_A);
        keyClick(Qt.Key_Minus);
        keyClick(Qt.Key_2);
        compare(field.text, "12");

        clipboardSource.text = "3 s4x";
        clipboardSource.selectAll();
        clipboardSource.copy();
        field.cursorPosition = field.length;
        field.paste();
        compare(field.text, "1234");
        mouseClick(button(dialog, "Save"));
        tryCompare(savedSpy, "count", 1);
        compare(savedSpy.signalArguments[0][0], 1234);
    }

    function test_bothSteps() {
        const dialog = openDialog(15, false);
        const field = part(dialog, "restField");
        mouseClick(part(dialog, "restStepDown"));
        compare(field.text, "5");
        mouseClick(part(dialog, "restStepDown"));
        compare(field.text, "5");
        mouseClick(part(dialog, "restStepUp"));
        mouseClick(part(dialog, "restStepUp"));
        compare(field.text, "25");
    }

    function test_boxWording_data() {
        return [
            { tag: "ability", ability: "Push", title: "Apply to all push exercises in program", subtitle: "" },
            { tag: "no ability", ability: undefined, title: "Save changes for future workouts",
              subtitle: "Update routine" },
        ];
    }

    function test_boxWording(data) {
        const dialog = openDialog(60, true, data.ability);
        verify(part(dialog, "saveOption").visible);
        compare(part(dialog, "checkboxTitle").text, data.title);
        compare(part(dialog, "checkboxSubtitle").visible, data.subtitle.length > 0);
        if (data.subtitle.length > 0)
            compare(part(dialog, "checkboxSubtitle").text, data.subtitle);
        verify(part(dialog, "checkbox").checked);
    }

    function test_noBoxWithoutTheOption() {
        const dialog = openDialog(60, false, "Push");
        verify(!part(dialog, "saveOption").visible);
        mouseClick(button(dialog, "Save"));
        tryCompare(savedSpy, "count", 1);
        compare(savedSpy.signalArguments[0][1], true);
    }

    function test_closingWithoutSave_data() {
        return [
            { tag: "cancel", close: "Cancel" },
            { tag: "escape", close: "escape" },
            { tag: "beside", close: "beside" },
        ];
    }

    function test_closingWithoutSave(data) {
        const dialog = openDialog(60, true);
        mouseClick(part(dialog, "restStepUp"));
        if (data.close === "escape")
            keyClick(Qt.Key_Escape);
        else if (data.close === "beside")
            mouseClick(T.Overlay.overlay, 5, 5);
        else
            mouseClick(button(dialog, data.close));
        tryCompare(stack, "count", 0);
        tryCompare(cancelledSpy, "count", 1);
        compare(savedSpy.count, 0);
    }

    function test_saveGivesTheRestAndTheBox() {
        const dialog = openDialog(45, true, "Push");
        mouseClick(part(dialog, "restStepUp"));
        mouseClick(part(dialog, "saveOption"));
        verify(!part(dialog, "checkbox").checked);
        mouseClick(button(dialog, "Save"));
        tryCompare(savedSpy, "count", 1);
        compare(savedSpy.signalArguments[0][0], 55);
        compare(savedSpy.signalArguments[0][1], false);
    }

    function test_emptiedFieldSavesSixtyAndShowsTheHint() {
        const dialog = openDialog(90, true);
        const field = part(dialog, "restField");
        field.forceActiveFocus();
        field.selectAll();
        keyClick(Qt.Key_Backspace);
        compare(field.text, "");
        mouseClick(button(dialog, "Save"));
        tryCompare(savedSpy, "count", 1);
        compare(savedSpy.signalArguments[0][0], 60);
        compare(savedSpy.signalArguments[0][1], true);
    }
}
