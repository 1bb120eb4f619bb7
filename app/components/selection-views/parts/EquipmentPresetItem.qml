import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts

// One equipment preset as a pill: its icon, name and subtitle, and the edit and delete buttons.
Rectangle {
    id: root
    required property var item
    property bool showEditButton: false
    signal selected()
    signal edited()
    signal deleted()

    readonly property color card: root.item.selected ? Theme.primaryAccent : Theme.foreground
    readonly property color ink: Theme.colorForBackground(root.card)

    implicitHeight: 72
    radius: height / 2
    color: root.card

    MouseArea { anchors.fill: parent; onClicked: root.selected() }
    Row {
        anchors { left: parent.left; leftMargin: Theme.spacing.m; verticalCenter: parent.verticalCenter }
        spacing: Theme.spacing.s
        Item {
            width: 48
            height: 48
            MaterialIcon { anchors.centerIn: parent; name: root.item.icon; size: 28; color: root.ink }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: root.width - 48 - 3 * Theme.spacing.m - buttons.width
            Text {
                objectName: "presetName"
                width: parent.width
                elide: Text.ElideRight
                text: root.item.name
                color: root.ink
                font.family: Theme.titleMedium.font.family
                font.pixelSize: 16
                font.bold: root.item.selected
            }
            Text {
                objectName: "presetSubtitle"
                width: parent.width
                elide: Text.ElideRight
                text: root.item.subtitle
                color: Qt.alpha(root.ink, 0.6)
                font: Theme.bodySmall.font
            }
        }
    }
    Row {
        id: buttons
        anchors { right: parent.right; rightMargin: Theme.spacing.s; verticalCenter: parent.verticalCenter }
        ToolButton {
            objectName: "editPreset"
            visible: root.showEditButton
            ToolTip.text: Texts.questionnaire.equipment.presets.editPreset
            ToolTip.visible: hovered
            contentItem: MaterialIcon { name: "edit"; size: Theme.sizes.iconMedium; color: root.ink }
            onClicked: root.edited()
        }
        ToolButton {
            objectName: "deletePreset"
            visible: root.showEditButton && root.item.canDelete
            ToolTip.text: Texts.questionnaire.equipment.presets.deletePreset
            ToolTip.visible: hovered
            contentItem: MaterialIcon { name: "delete_outline"; size: Theme.sizes.iconMedium; color: root.ink }
            onClicked: root.deleted()
        }
    }
}
