import QtQuick
import QtQml.Models
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.RoutinePage

// The compact day preview's bar: close, "Swap" in the program's reorder mode, and the schedule menu.
Rectangle {
    id: root
    required property RoutinePageViewModel model
    height: visible ? 48 : 0
    radius: 16
    color: Theme.background10

    ToolButton {
        objectName: "closePreview"
        anchors.verticalCenter: parent.verticalCenter
        contentItem: MaterialIcon { name: "keyboard_arrow_down"; color: Theme.text }
        onClicked: root.model.closePreview()
    }
    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        Button {
            objectName: "swapButton"
            visible: root.model.showSwap
            flat: true
            text: Texts.routine.swap
            onClicked: root.model.swap()
        }
        ToolButton {
            id: more
            objectName: "scheduleMenuButton"
            contentItem: MaterialIcon { name: "more_vert"; color: Theme.text }
            onClicked: menu.open()
            KitMenu {
                id: menu
                objectName: "scheduleMenu"
                y: more.height
                background: Rectangle {
                    implicitWidth: 220
                    color: Theme.background10
                    radius: Theme.shapes.compact
                }
                // A repeater inside a menu makes no entries of it in 6.4 (the menu stays empty behind the texts
                // drawn over it): each entry is inserted as it is made.
                Instantiator {
                    model: root.model.menuEntries
                    onObjectAdded: (index, object) => menu.insertItem(index, object)
                    onObjectRemoved: (index, object) => menu.removeItem(object)
                    delegate: MenuItem {
                        required property var modelData
                        objectName: "menu_" + modelData.key
                        height: 48
                        enabled: modelData.enabled
                        text: modelData.text
                        icon.source: ""
                        onTriggered: root.model.menuAction(modelData.key)
                    }
                }
            }
        }
    }
}
