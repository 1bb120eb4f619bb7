import QtQuick
import QtTest
import Movara.Shared

TestCase {
    id: testCase
    name: "DurationInputField"
    when: windowShown
    visible: true
    width: 500
    height: 300

    // A caller that keeps every reported value, as a page does.
    Component {
        id: fieldComponent
        DurationInputField {
            id: field
            width: 400
            label: "Rest"
            onEdited: value => field.value = value
        }
    }
    Component { id: spyComponent; SignalSpy {} }

    function type(item, text) {
        item.forceActiveFocus();
        for (const c of text)
            keyClick(c);
    }

    function test_valueShowsInBothForms_data() {
        return [
            { tag: "45", value: 45, minutes: "", seconds: "45", compact: "45" },
            { tag: "120", value: 120, minutes: "2", seconds: "", compact: "2:00" },
            { tag: "0", value: 0, minutes: "", seconds: "", compact: "" },
        ];
    }

    function test_valueShowsInBothForms(data) {
        const full = createTemporaryObject(fieldComponent, testCase, { value: data.value });
        compare(findChild(full, "minutesField").text, data.minutes);
        compare(findChild(full, "secondsField").text, data.seconds);
        const compact = createTemporaryObject(fieldComponent, testCase, { value: data.value, compact: true });
        compare(findChild(compact, "compactField").text, data.compact);
    }

    function test_secondsFieldRefusesAboveFiftyNine() {
        const field = createTemporaryObject(fieldComponent, testCase, {});
        const seconds = findChild(field, "secondsField");
        type(seconds, "60");
        compare(seconds.text, "6");
        seconds.text = "";
        type(seconds, "59");
        compare(seconds.text, "59");
        compare(field.value, 59);
    }

    function test_compactEntryIsReportedInSeconds() {
        const field = createTemporaryObject(fieldComponent, testCase, { compact: true });
        const spy = createTemporaryObject(spyComponent, testCase, { target: field, signalName: "edited" });
        type(findChild(field, "compactField"), "2:15");
        compare(spy.signalArguments[spy.count - 1][0], 135);
    }

    function test_infinityToggle() {
        const field = createTemporaryObject(fieldComponent, testCase, { value: 90, allowInfinity: true });
        verify(!findChild(field, "unlimitedBox").visible);
        mouseClick(findChild(field, "infinityToggle"));
        compare(field.value, -1);
        verify(findChild(field, "unlimitedBox").visible);
        verify(!findChild(field, "minutesField").visible);
        mouseClick(findChild(field, "infinityToggle"));
        compare(field.value, undefined);
        compare(findChild(field, "secondsField").text, "");
    }

    function test_negativeValueWithoutToggleStaysUnlimited() {
        const field = createTemporaryObject(fieldComponent, testCase, { value: -1, compact: true });
        verify(findChild(field, "compactUnlimitedBox").visible);
        verify(!findChild(field, "infinityToggle").visible);
    }
}
