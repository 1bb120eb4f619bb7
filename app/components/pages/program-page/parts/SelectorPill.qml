import QtQuick
import Movara.Shared

// A pill-shaped selector: its label and a drop-down arrow.
Rectangle {
    id: root
    required property string text
    signal clicked()

    implicitWidth: row.implicitWidth + 2 * Theme.spacing.m
    implicitHeight: 36
    radius: height / 2
    color: Theme.foreground
    border.width: 1
    border.color: Theme.mutedText

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.spacing.xs
        Text {
            objectName: "pillLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font: Theme.bodyMedium.font
            color: Theme.text
        }
        MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "arrow_drop_down"; size: 20; color: Theme.text }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
