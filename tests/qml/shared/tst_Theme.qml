import QtQuick
import QtQuick.Controls
import QtTest
import Movara.Shared

TestCase {
    id: testCase
    name: "Theme"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Component {
        id: viewComponent
        Rectangle {
            anchors.fill: parent
            color: Theme.background00
            Label {
                objectName: "title"
                text: "Title"
                font: Theme.titleSmall.font
                color: Theme.titleSmall.color
            }
            Label {
                objectName: "body"
                y: 40
                text: "Body"
                font: Theme.bodyMedium.font
                color: Theme.bodyMedium.color
            }
        }
    }

    function cleanup() {
        Theme.dark = true;
    }

    function test_viewReadsTokensAndTextStyles() {
        const view = createTemporaryObject(viewComponent, testCase);
        const title = findChild(view, "title");
        const body = findChild(view, "body");
        compare(view.color, Qt.color("#080808"));
        compare(title.color, Qt.color("#ffffff"));
        compare(title.font.pixelSize, 14);
        compare(title.font.weight, Font.Medium);
        compare(title.font.family, "Gilmer");
        compare(body.font.pixelSize, 14);
        compare(body.color, Qt.color("#b3ffffff"));
    }

    function test_brightnessSwitchReachesBoundViews() {
        const view = createTemporaryObject(viewComponent, testCase);
        const title = findChild(view, "title");
        Theme.dark = false;
        compare(view.color, Qt.color("#f1f1f4"));
        compare(title.color, Qt.color("#000000"));
        compare(Theme.primaryText, Theme.primaryAccent);
    }

    function test_textOnAColouredBackground() {
        compare(Theme.colorForBackground("yellow"), Qt.color("#000000"));
        compare(Theme.colorForBackground("#800000"), Qt.color("#ffffff"));
    }
}
