import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// An icon button of the app bar that opens a menu of checkable entries ({text, checked}).
ToolButton {
    id: root
    required property string iconName
    required property string tip
    required property color color
    required property var entries
    signal chosen(int index)

    ToolTip.visible: root.hovered
    ToolTip.text: root.tip
    contentItem: MaterialIcon { name: root.iconName; color: root.color }
    onClicked: menu.open()

    KitMenu {
        id: menu
        objectName: root.objectName + "Menu"
        y: root.height
        Repeater {
            model: root.entries
            MenuItem {
                required property var modelData
                required property int index
                objectName: root.objectName + "Entry_" + index
                text: modelData.text
                checkable: true
                checked: modelData.checked
                onTriggered: root.chosen(index)
            }
        }
    }
}
