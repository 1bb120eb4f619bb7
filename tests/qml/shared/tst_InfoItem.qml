import QtQuick
import QtTest
import Movara.Shared

TestCase {
    id: testCase
    name: "InfoItem"
    when: windowShown
    visible: true
    width: 300
    height: 100

    Component {
        id: pillComponent
        InfoItem {
            value: "3-5"
            label: "Sets"
        }
    }

    function test_showsTheValueAboveItsLabelInAPill() {
        const pill = createTemporaryObject(pillComponent, testCase);
        const value = findChild(pill, "infoItemValue");
        const label = findChild(pill, "infoItemLabel");
        compare(value.text, "3-5");
        compare(label.text, "Sets");
        verify(value.mapToItem(pill, 0, 0).y < label.mapToItem(pill, 0, 0).y);
        compare(pill.height, 48);
        compare(pill.radius, 99);
        compare(pill.color, Theme.background10);
        compare(value.font.pixelSize, Theme.titleMedium.font.pixelSize);
        compare(label.font.pixelSize, Theme.bodySmall.font.pixelSize);
        verify(pill.width >= Math.max(value.width, label.width) + 32);
    }
}
