import QtQuick
import QtTest
import Movara.Shared

TestCase {
    id: testCase
    name: "OptionalWrapper"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Component {
        id: plainContent
        Rectangle { objectName: "plainContent"; width: 40; height: 20 }
    }

    Component {
        id: frame
        Rectangle {
            property Component content
            objectName: "frame"
            width: 100
            height: 60
            Loader { objectName: "frameSlot"; anchors.centerIn: parent; sourceComponent: parent.content }
        }
    }

    Component {
        id: wrapperComponent
        OptionalWrapper { wrapper: frame; content: plainContent }
    }

    function test_wrapsTheContentOnlyWhileTheConditionHolds() {
        const view = createTemporaryObject(wrapperComponent, testCase, { condition: false });
        compare(view.item.objectName, "plainContent", "without the condition the content stands alone");
        compare(findChild(view, "frame"), null);

        view.condition = true;
        compare(view.item.objectName, "frame");
        const slot = findChild(view.item, "frameSlot");
        tryVerify(() => slot.item !== null);
        compare(slot.item.objectName, "plainContent");

        view.condition = false;
        compare(view.item.objectName, "plainContent");
    }
}
