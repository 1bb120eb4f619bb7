import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared

// A list's title with the button that opens its picker.
RowLayout {
    id: root
    required property string title
    required property string action
    signal pick()

    Text { Layout.fillWidth: true; text: root.title; font: Theme.titleMedium.font; color: Theme.text }
    // A plain text button: the styled button's ripple and frames cost more than the list's first rows.
    AbstractButton {
        objectName: "pickButton"
        padding: Theme.spacing.s
        hoverEnabled: true
        contentItem: Row {
            spacing: Theme.spacing.xs
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "add"; size: 20; color: Theme.primaryAccent }
            Text { anchors.verticalCenter: parent.verticalCenter; text: root.action; font: Theme.labelLarge.font; color: Theme.primaryAccent }
        }
        background: Rectangle {
            radius: height / 2
            color: Theme.primaryAccent
            opacity: parent.pressed ? 0.16 : parent.hovered ? 0.08 : 0
        }
        onClicked: root.pick()
    }
}
