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
    Button {
        objectName: "pickButton"
        flat: true
        contentItem: Row {
            spacing: Theme.spacing.xs
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "add"; size: 20; color: Theme.primaryAccent }
            Text { anchors.verticalCenter: parent.verticalCenter; text: root.action; font: Theme.labelLarge.font; color: Theme.primaryAccent }
        }
        onClicked: root.pick()
    }
}
