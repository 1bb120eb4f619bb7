import QtQuick
import QtTest
import Movara.Shared

TestCase {
    id: testCase
    name: "FormInputs"
    when: windowShown
    visible: true
    width: 500
    height: 500

    Component { id: labelsComponent; MyInputLabels {} }
    Component { id: fieldComponent; MyTextFormFieldWithLabel { width: 300; label: "Name" } }
    Component { id: toggleComponent; MyToggleButtonInput { width: 300; stretch: true; label: "Split"; options: ["A", "B", "C"] } }
    Component { id: timeFrameComponent; TimeFrameDropdown { width: 150 } }
    Component {
        id: dropdownComponent
        MyDropdownButtonFormField {
            width: 300
            label: "Unit"
            items: [{ label: "Kilograms", value: "kg" }, { label: "Pounds", value: "lb" }, { label: "Stones", value: "st" }]
            value: "kg"
        }
    }
    Component { id: checkboxComponent; MyCheckboxFormField { width: 300; label: "Tutorial"; helpTitle: "Tutorial"; helpText: "Plays with sound" } }
    Component { id: spyComponent; SignalSpy {} }
    Component {
        id: releaseComponent
        Rectangle {
            width: 400
            height: 300
            property alias field: releasedField
            property alias area: releaseArea
            FocusReleaseArea { id: releaseArea }
            TextInput { id: releasedField; width: 200; height: 30; text: "typed" }
        }
    }

    function test_aTapBesideTheControlsTakesTheFocusFromATextFieldOnly() {
        const page = createTemporaryObject(releaseComponent, testCase);
        waitForRendering(page);
        const handler = findChild(page.area, "focusReleaseTap");
        verify(handler);
        verify(!handler.enabled, "without a focused field there is nothing to take");
        page.field.forceActiveFocus();
        verify(page.field.activeFocus);
        verify(handler.enabled);
        mouseClick(page, 300, 200);
        verify(!page.field.activeFocus, "the tap beside the field took its focus");
        verify(!handler.enabled);
    }

    function test_labelsTakeNoSpaceWhenNothingIsShown() {
        const none = createTemporaryObject(labelsComponent, testCase, { label: "Name", showLabel: false });
        verify(!none.visible);
        const sublabelOnly = createTemporaryObject(labelsComponent, testCase,
                                                   { label: "Name", showLabel: false, sublabel: "Shown to clients" });
        verify(sublabelOnly.visible);
        verify(!findChild(sublabelOnly, "inputLabel").visible);
        compare(findChild(sublabelOnly, "inputSublabel").color.toString(), Theme.hintText.toString());
    }

    function test_fieldReportsEditsShowsErrorsAndFocus() {
        const field = createTemporaryObject(fieldComponent, testCase, { text: "" });
        const spy = createTemporaryObject(spyComponent, testCase, { target: field, signalName: "edited" });
        const input = findChild(field, "textField");
        compare(input.background.border.width, Theme.shapes.border);
        compare(input.background.border.color, Theme.foreground);
        input.forceActiveFocus();
        compare(input.background.border.width, Theme.shapes.focusBorder);
        compare(input.background.border.color, Theme.primaryAccent);
        keyClick(Qt.Key_A);
        compare(spy.count, 1);
        compare(spy.signalArguments[0][0], "a");
        verify(!findChild(field, "errorText").visible);
        field.errorText = "Please enter a name";
        verify(findChild(field, "errorText").visible);
        compare(input.background.border.color, Theme.error);
    }

    function test_aDigitsOnlyFieldLetsNoLetterIn() {
        const field = createTemporaryObject(fieldComponent, testCase, { text: "", digitsOnly: true });
        const spy = createTemporaryObject(spyComponent, testCase, { target: field, signalName: "edited" });
        const input = findChild(field, "textField");
        input.forceActiveFocus();
        keyClick(Qt.Key_4);
        keyClick(Qt.Key_A);
        keyClick(Qt.Key_Minus);
        compare(input.text, "4");
        input.insert(input.length, "x5");
        compare(input.text, "45");
        verify(spy.signalArguments.every(args => /^[0-9]+$/.test(args[0])), "no letter reaches the model");
        compare(spy.signalArguments[spy.count - 1][0], "45");
    }

    function test_fieldWithoutLineLimitGrows() {
        const field = createTemporaryObject(fieldComponent, testCase, { text: "one" });
        const input = findChild(field, "textField");
        const oneLine = input.height;
        field.text = "one\ntwo\nthree";
        verify(input.height > oneLine * 1.5);
        field.maxLines = 1;
        verify(input.height <= oneLine);
    }

    function test_toggleReportsOnlyAnotherSegment() {
        const toggle = createTemporaryObject(toggleComponent, testCase, { selectedIndex: 1 });
        const spy = createTemporaryObject(spyComponent, testCase, { target: toggle, signalName: "edited" });
        mouseClick(findChild(toggle, "segment1"));
        compare(spy.count, 0);
        mouseClick(findChild(toggle, "segment2"));
        compare(spy.count, 1);
        compare(spy.signalArguments[0][0], 2);
        compare(toggle.selectedIndex, 1);
        // The chosen segment tells that it is the current one (as a tab does), and a click never toggles it.
        verify(findChild(toggle, "segment1").checked);
        verify(!findChild(toggle, "segment2").checked);
    }

    function test_toggleWithoutSelectionSelectsNothing() {
        const toggle = createTemporaryObject(toggleComponent, testCase, {});
        for (let i = 0; i < 3; ++i)
            verify(!findChild(toggle, "segment" + i).selected);
    }

    function test_timeFrameWithEqualTextsReportsTheFirst() {
        const dropdown = createTemporaryObject(timeFrameComponent, testCase,
                                               { options: ["7 Days", "All", "All"], selectedIndex: 2 });
        const spy = createTemporaryObject(spyComponent, testCase, { target: dropdown, signalName: "chosen" });
        const box = findChild(dropdown, "dropdown");
        compare(box.displayText, "All");
        box.activated(2);
        compare(spy.signalArguments[0][0], 1);
    }

    function test_dropdownMakesItsListOnFirstOpenThenListsAndSelects() {
        const field = createTemporaryObject(dropdownComponent, testCase, {});
        const spy = createTemporaryObject(spyComponent, testCase, { target: field, signalName: "edited" });
        const box = findChild(field, "dropdown");
        compare(box.displayText, "Kilograms");
        compare(findChild(field, "dropdownList"), null);
        // The current text follows the caller's value and items while the list was never made.
        field.value = "st";
        compare(box.displayText, "Stones");
        field.items = [{ label: "Kilogram", value: "kg" }, { label: "Stone", value: "st" }];
        compare(box.displayText, "Stone");
        // The same entries in another language keep the entry at its place.
        field.items = [{ label: "Kilogramm", value: "kg" }, { label: "Stein", value: "st" }];
        compare(box.displayText, "Stein");
        field.items = [{ label: "Kilograms", value: "kg" }, { label: "Pounds", value: "lb" }, { label: "Stones", value: "st" }];
        field.value = "kg";
        compare(findChild(field, "dropdownList"), null);

        mouseClick(box);
        tryCompare(box.popup, "opened", true);
        verify(box.background.focused);
        const list = findChild(field, "dropdownList");
        verify(list !== null);
        compare(list.count, 3);
        const labels = [];
        for (let i = 0; i < list.count; ++i)
            labels.push(list.itemAtIndex(i).label);
        compare(labels, ["Kilograms", "Pounds", "Stones"]);
        verify(list.itemAtIndex(0).highlighted);
        mouseClick(list.itemAtIndex(2));
        tryCompare(box.popup, "visible", false);
        compare(spy.count, 1);
        compare(spy.signalArguments[0][0], "st");
    }

    function test_dropdownOpensAndChoosesFromTheKeyboard() {
        const field = createTemporaryObject(dropdownComponent, testCase, {});
        const spy = createTemporaryObject(spyComponent, testCase, { target: field, signalName: "edited" });
        const box = findChild(field, "dropdown");
        box.forceActiveFocus();
        // Arrows step through the entries without opening the list.
        keyClick(Qt.Key_Down);
        compare(spy.signalArguments[0][0], "lb");
        compare(findChild(field, "dropdownList"), null);
        keyClick(Qt.Key_Space);
        tryCompare(box.popup, "opened", true);
        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Return);
        tryCompare(box.popup, "visible", false);
        compare(spy.count, 2);
        compare(spy.signalArguments[1][0], "st");
    }

    function test_checkboxUpdatesItselfThenReports() {
        const field = createTemporaryObject(checkboxComponent, testCase, {});
        const spy = createTemporaryObject(spyComponent, testCase, { target: field, signalName: "edited" });
        const row = findChild(field, "checkboxField");
        mouseClick(row);
        compare(row.value, true);
        compare(spy.signalArguments[0][0], true);
        mouseClick(findChild(field, "checkbox"));
        compare(spy.signalArguments[1][0], false);
        // The help button's ripple is made on its first touch and shows on the button itself.
        const help = findChild(field, "checkboxHelp");
        const ripple = findChild(help, "firstTouchRipple");
        verify(ripple, "the help button carries the loader of its ripple");
        if (!help.hovered)
            compare(ripple.item, null, "an untouched help button has made no ripple");
        mouseClick(help);
        verify(ripple.item !== null, "the touched help button has its ripple");
        compare(ripple.item.anchor, help);
        tryCompare(findChild(field, "helpItemDialog"), "opened", true);
        findChild(field, "helpItemDialog").close();
    }
}
