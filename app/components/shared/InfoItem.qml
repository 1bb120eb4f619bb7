import QtQuick
import QtQuick.Controls
import Movara.Shared

// A value pill: the value in a title style above its label, in a rounded box. It has no interaction.
Rectangle {
    id: root
    required property string value
    required property string label

    implicitWidth: content.implicitWidth + 32
    implicitHeight: 48
    radius: 99
    color: Theme.background10

    Column {
        id: content
        anchors.centerIn: parent
        topPadding: 4
        bottomPadding: 4

        Label {
            objectName: "infoItemValue"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.value
            font: Theme.titleMedium.font
            color: Theme.titleMedium.color
        }
        Label {
            objectName: "infoItemLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.label
            font: Theme.bodySmall.font
            color: Theme.bodySmall.color
        }
    }
}
