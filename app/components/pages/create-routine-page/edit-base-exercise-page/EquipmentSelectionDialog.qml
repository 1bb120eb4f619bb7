import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.EditBaseExercise

// The fixed equipment list in five categories; every tap is written at once, "Done" closes.
KitPopup {
    id: root
    required property EquipmentSelectionInputViewModel model

    objectName: "equipmentDialog"
    parent: Overlay.overlay
    // Opened on the window's overlay, the dialog does not inherit the page's colours.
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primaryAccent
    Material.foreground: Theme.text
    modal: true
    visible: root.model.dialogOpen
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: parent ? parent.width * 0.9 : 600
    height: parent ? parent.height * 0.8 : 500
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    padding: 0
    background: Rectangle { color: Theme.background00; radius: Theme.shapes.compact }
    onClosed: root.model.closeDialog()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.spacing.m
            Text {
                Layout.fillWidth: true
                text: Texts.app.equipmentSelection.selectEquipment
                font: Theme.titleLarge.font
                color: Theme.text
            }
            ToolButton {
                objectName: "closeEquipmentDialog"
                contentItem: MaterialIcon { name: "close"; size: Theme.sizes.iconMedium; color: Theme.text }
                onClicked: root.model.closeDialog()
            }
        }
        Rectangle { Layout.fillWidth: true; height: 1; color: Theme.foreground }
        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentHeight: categories.implicitHeight + 2 * Theme.spacing.l + 100
            Column {
                id: categories
                x: Theme.spacing.l
                y: Theme.spacing.l
                width: parent.width - 2 * Theme.spacing.l
                spacing: Theme.spacing.l
                Repeater {
                    model: root.model.categories
                    delegate: Column {
                        id: category
                        required property var modelData
                        width: categories.width
                        spacing: Theme.spacing.s
                        Text { text: category.modelData.title; font: Theme.titleMedium.font; color: Theme.text }
                        Flow {
                            width: parent.width
                            spacing: Theme.spacing.s
                            Repeater {
                                model: category.modelData.tiles
                                delegate: AbstractButton {
                                    id: tile
                                    required property var modelData
                                    objectName: "equipmentTile_" + tile.modelData.name
                                    checkable: true
                                    checked: tile.modelData.selected
                                    padding: Theme.spacing.s
                                    leftPadding: Theme.spacing.m
                                    rightPadding: Theme.spacing.m
                                    onClicked: root.model.toggle(tile.modelData.name)
                                    background: Rectangle {
                                        radius: Theme.shapes.compact
                                        color: tile.modelData.selected ? Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.2)
                                                                       : Theme.background10
                                        border.width: Theme.shapes.border
                                        border.color: tile.modelData.selected ? Theme.primaryAccent : Theme.foreground
                                    }
                                    contentItem: Row {
                                        spacing: Theme.spacing.xs
                                        MaterialIcon {
                                            anchors.verticalCenter: parent.verticalCenter
                                            visible: tile.modelData.selected
                                            name: "check"
                                            size: Theme.sizes.iconSmall
                                            color: Theme.primaryAccent
                                        }
                                        Text {
                                            anchors.verticalCenter: parent.verticalCenter
                                            text: tile.modelData.label
                                            color: Theme.text
                                            font: Theme.bodyMedium.font
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
        Rectangle { Layout.fillWidth: true; height: 1; color: Theme.foreground }
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.spacing.m
            Text {
                objectName: "equipmentCount"
                Layout.fillWidth: true
                text: root.model.selectedCountText
                color: Theme.text
                font: Theme.bodyMedium.font
            }
            KitFilledButton {
                objectName: "equipmentDone"
                text: Texts.app.general.done
                onClicked: root.model.done()
            }
        }
    }
}
