import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared

// Six toggle buttons of equal width; the selected one is filled with the accent colour.
Item {
    id: root
    required property var tabs
    required property int selected
    signal chosen(int index)
    height: 44

    Repeater {
        model: root.tabs
        delegate: AbstractButton {
            id: tab
            required property string modelData
            required property int index
            objectName: "adminTab" + tab.index
            readonly property bool isSelected: tab.index === root.selected
            checked: tab.isSelected
            x: tab.index * tab.width
            width: root.width / root.tabs.length
            height: root.height
            background: Rectangle {
                color: tab.isSelected ? Theme.primaryAccent : Theme.background10
                border.color: Theme.inputBorder
                border.width: 1
                radius: tab.index === 0 || tab.index === root.tabs.length - 1 ? 8 : 0
            }
            contentItem: Text {
                text: tab.modelData
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.Fit
                minimumPixelSize: 8
                font.pixelSize: 14
                padding: 4
                color: tab.isSelected ? "white" : Theme.text
            }
            onClicked: root.chosen(tab.index)
        }
    }
}
