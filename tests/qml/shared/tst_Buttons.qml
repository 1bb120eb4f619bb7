import QtQuick
import QtTest
import Movara.Shared

TestCase {
    id: testCase
    name: "Buttons"
    when: windowShown
    visible: true
    width: 600
    height: 400

    Component { id: cta; CtaButtonNew { width: 400; label: "Save All Recordings To Gallery" } }
    Component { id: badge; WorkInProgressBadge { width: 400 } }
    Component { id: day; DayCircle { label: "12" } }
    Component { id: kit; KitFilledButton { tonal: true; iconName: "check"; text: "Finish and Save Workout" } }
    Component {
        id: tile
        RoundedRect {
            width: 120
            height: 80
            property int taps: 0
            onTapped: taps += 1
            Text { objectName: "tileText"; text: "Tile" }
        }
    }

    function test_ctaButtonShowsItsLabelInCapitals() {
        const button = createTemporaryObject(cta, testCase);
        const label = findChild(button, "ctaLabel");
        compare(label.text, "Save All Recordings To Gallery");
        compare(label.font.capitalization, Font.AllUppercase);
        compare(button.height, 45);
        const pressed = createTemporaryObject(spy, testCase, { target: button, signalName: "pressed" });
        mouseClick(findChild(button, "ctaButton"));
        compare(pressed.count, 1);
    }

    function test_workInProgressBadgeFallsBackToItsOwnSentence() {
        compare(findChild(createTemporaryObject(badge, testCase), "workInProgressMessage").text,
                "This page is currently under development and is incomplete in terms of functionality.");
        compare(findChild(createTemporaryObject(badge, testCase, { message: "Soon" }), "workInProgressMessage").text, "Soon");
    }

    // The size comes from the icon and label, the content stays centred at any width, and laying it out
    // raises no binding loop (the content's size once hung on where it was centred).
    function test_kitFilledButtonSizesToItsContentAndCentresIt() {
        failOnWarning(/Binding loop detected/);
        for (const width of [undefined, 400]) {
            const button = createTemporaryObject(kit, testCase, width === undefined ? {} : { width: width });
            waitForRendering(button);
            const icon = findChild(button, "kitButtonIcon");
            const label = findChild(button, "kitButtonLabel");
            verify(icon.visible);
            compare(button.height, Theme.sizes.control);
            fuzzyCompare(button.implicitWidth, button.leftPadding + icon.width + Theme.spacing.s + label.implicitWidth
                         + button.rightPadding, 1);
            compare(button.width, width === undefined ? button.implicitWidth : width);
            const left = icon.mapToItem(button, 0, 0).x;
            const right = label.mapToItem(button, label.width, 0).x;
            fuzzyCompare((left + right) / 2, button.width / 2, 1);
            const clicked = createTemporaryObject(spy, testCase, { target: button, signalName: "clicked" });
            mouseClick(button);
            compare(clicked.count, 1);
        }
    }

    function test_dayCircleShowsWhatItsLookDecides() {
        const today = createTemporaryObject(day, testCase, { isToday: true, isSelected: true, size: 36 });
        compare(today.border.width, 2);
        compare(findChild(today, "dayLabel").font.weight, Font.Bold);
        const done = createTemporaryObject(day, testCase, { isFilled: true, showCheck: true, size: 26 });
        verify(findChild(done, "dayCheck").visible);
        verify(!findChild(done, "dayLabel").visible);
        compare(findChild(done, "dayGradient").visible, !Theme.useFlatColors);
    }

    function test_roundedRectCentresItsChildAndTaps() {
        const rect = createTemporaryObject(tile, testCase, { tappable: true });
        const text = findChild(rect, "tileText");
        const centre = text.mapToItem(rect, text.width / 2, text.height / 2);
        fuzzyCompare(centre.x, 60, 1);
        fuzzyCompare(centre.y, 40, 1);
        compare(rect.radius, 10);
        mouseClick(rect, 5, 5);
        compare(rect.taps, 1);
    }

    Component { id: spy; SignalSpy {} }
}
