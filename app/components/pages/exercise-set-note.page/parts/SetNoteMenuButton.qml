import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.ExerciseSetNotePage

// The set's options: the entries the model offers, each forwarded by its value; nothing without entries.
ToolButton {
    id: root
    required property ExerciseSetNotePageViewModel model

    objectName: "setNoteMenuButton"
    visible: root.model.menuEntries.length > 0
    contentItem: MaterialIcon { name: "more_vert"; size: 24; color: Theme.text }
    onClicked: menu.open()

    KitMenu {
        id: menu
        objectName: "setNoteMenu"
        Repeater {
            model: root.model.menuEntries
            MenuItem {
                required property var modelData
                objectName: "menu_" + modelData.value
                height: 48
                contentItem: RowLayout {
                    spacing: 8
                    MaterialIcon {
                        visible: modelData.icon !== ""
                        name: modelData.icon
                        size: 20
                        color: Theme.text
                    }
                    Text { text: modelData.text; font: Theme.bodyMedium.font; color: Theme.text; Layout.fillWidth: true }
                }
                onTriggered: root.model.activateMenuEntry(modelData.value)
            }
        }
    }
}
