import QtQuick
import QtTest
import Movara.Shared
import Movara.Testing

// The question whether volumes set by hand stay: its texts on the kit's dialog, and what each answer does to
// the schedule.
TestCase {
    id: testCase
    name: "ManualVolumeDialog"
    when: windowShown
    visible: true
    width: 800
    height: 700

    ManualVolumeFixture { id: fixture }
    DialogLayer { id: layer; stack: fixture.dialogs }

    function openDialog() {
        tryCompare(fixture.dialogs, "count", 1);
        const dialog = findChild(layer, "kitDialogHost").dialog;
        tryCompare(dialog, "opened", true);
        return dialog;
    }

    function shownText(dialog) {
        const body = findChild(dialog.contentItem, "markdownBody");
        verify(body !== null, "the description is formatted text");
        return body.getText(0, body.length);
    }

    function init() {
        fixture.clear();
    }

    function test_textsAndAnswers_data() {
        return [
            { tag: "keep", button: "Keep Manual Volume", done: "kept" },
            { tag: "overwrite", button: "Overwrite manual volume", done: "overwritten" },
        ];
    }

    function test_textsAndAnswers(data) {
        fixture.changeDuration(5);
        const dialog = openDialog();
        compare(dialog.header.text, "Overwrite Manual Volume?");
        const text = shownText(dialog);
        verify(text.indexOf("You have previously set volumes of certain movement patterns") === 0, text);
        verify(text.indexOf("Changed Ability 1 volume of Strength to 10 sets") > 0, text);
        verify(text.indexOf("Changed Ability 3 volume of Strength to 12 sets") > 0, text);
        verify(text.indexOf("Ability 4") < 0, "only three changes are listed: " + text);
        verify(text.indexOf("... and 2 more") > 0, text);

        const buttons = findChild(dialog.footer, "dialogButton_Keep Manual Volume");
        verify(buttons !== null);
        verify(findChild(dialog.footer, "dialogButton_Overwrite manual volume") !== null);
        mouseClick(findChild(dialog.footer, "dialogButton_" + data.button));
        tryCompare(fixture.dialogs, "count", 0);
        tryCompare(fixture, "done", [data.done]);
    }

    function test_dismissingKeeps() {
        fixture.changeDuration(2);
        openDialog();
        keyClick(Qt.Key_Escape);
        tryCompare(fixture.dialogs, "count", 0);
        tryCompare(fixture, "done", ["kept"]);
    }

    function test_noManualVolumesAsksNothing() {
        fixture.changeDuration(0);
        tryCompare(fixture, "done", ["kept"]);
        compare(fixture.dialogs.count, 0);
    }
}
