import QtQuick
import Movara.Shared

// The look of a provider button: a white pill with the provider's icon and label in black; 40 high when
// dense, else 47.
MyCard {
    id: root
    required property string label
    required property url iconSource
    property bool dense: false

    implicitWidth: content.implicitWidth + 2 * root.margin + 20
    implicitHeight: root.dense ? 40 : 47
    color: "white"
    radius: 200
    margin: 4
    tappable: true

    Row {
        id: content
        x: (root.width - 2 * root.margin - width) / 2
        y: (root.height - 2 * root.margin - height) / 2
        spacing: 16
        Image {
            width: 28
            height: 28
            sourceSize: Qt.size(28, 28)
            source: root.iconSource
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: root.label
            color: "black"
            font.pixelSize: 16
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
