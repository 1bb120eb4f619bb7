import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.CreateRoutinePage

// The round "+" button whose menu creates or picks an exercise; each entry has its own help button,
// which explains the entry without choosing it.
Item {
    id: root
    required property AddExercisePopupButtonViewModel model

    implicitWidth: 56
    implicitHeight: 56

    RoundButton {
        id: button
        objectName: "addExerciseButton"
        anchors.fill: parent
        enabled: !root.model.busy
        // A plain disc: the style's raised disc is drawn through a shader effect, which the software renderer
        // leaves out, and the button vanished with it.
        background: Rectangle {
            radius: width / 2
            color: button.enabled ? Theme.primaryAccent : Theme.background10
            opacity: button.pressed ? 0.8 : 1
        }
        contentItem: MaterialIcon { name: "add"; size: Theme.sizes.iconMedium; color: Theme.colorForBackground(Theme.primaryAccent) }
        onClicked: menu.open()
    }

    Connections {
        target: root.model
        function onOpenRequested() { if (root.visible) menu.open() }
    }

    KitMenu {
        id: menu
        objectName: "addExerciseMenu"
        y: -implicitHeight
        x: root.width - implicitWidth
        Material.background: Theme.background05
        width: 280

        Instantiator {
            model: root.model.entries
            delegate: MenuItem {
                id: entry
                required property var modelData
                objectName: "entry:" + entry.modelData.key
                text: entry.modelData.label
                rightPadding: infoButton.width + Theme.spacing.s
                contentItem: Text {
                    text: entry.text
                    color: Theme.text
                    font: Theme.bodyMedium.font
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                }
                onTriggered: root.model.select(entry.modelData.key)
                ToolButton {
                    id: infoButton
                    objectName: "help:" + entry.modelData.key
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    contentItem: MaterialIcon { name: "info_outline"; size: Theme.sizes.iconSmall; color: Theme.textAlpha }
                    onClicked: root.model.showHelp(entry.modelData.key)
                }
            }
            onObjectAdded: (index, object) => menu.insertItem(index, object)
            onObjectRemoved: (index, object) => menu.removeItem(object)
        }
    }
}
