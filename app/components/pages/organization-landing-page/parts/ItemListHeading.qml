import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared

// The heading of an editor's item list with its add button at the end.
RowLayout {
    id: root
    property string text
    signal addClicked()

    Layout.fillWidth: true
    spacing: Theme.spacing.s
    Text {
        objectName: "itemListHeading"
        Layout.fillWidth: true
        text: root.text
        font: Theme.titleMedium.font
        color: Theme.text
        elide: Text.ElideRight
    }
    RoundButton {
        objectName: "addItemButton"
        Layout.preferredWidth: 40
        Layout.preferredHeight: 40
        padding: 0
        background: Rectangle { radius: width / 2; color: Theme.primaryAccent }
        contentItem: MaterialIcon { name: "add"; size: Theme.sizes.iconMedium; color: Theme.colorForBackground(Theme.primaryAccent) }
        onClicked: root.addClicked()
    }
}
