import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts

// The first row of an item card: its numbered heading and the red delete button.
RowLayout {
    id: root
    property string text
    signal deleteClicked()

    Layout.fillWidth: true
    spacing: Theme.spacing.s
    Text {
        objectName: "itemCardHeading"
        Layout.fillWidth: true
        text: root.text
        font: Theme.titleSmall.font
        color: Theme.text
        elide: Text.ElideRight
    }
    ToolButton {
        objectName: "deleteItemButton"
        ToolTip.visible: hovered
        ToolTip.text: Texts.organization.landingEditor.items.deleteItem
        contentItem: MaterialIcon { name: "delete"; size: Theme.sizes.iconMedium; color: Theme.error }
        onClicked: root.deleteClicked()
    }
}
