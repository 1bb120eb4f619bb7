import QtQuick
import Movara.Shared
import Movara.ProgramPage

// One equal cell per tab; nothing with fewer than two tabs.
Column {
    id: root
    objectName: "programTabBar"
    required property ProgramPageViewModel model
    required property bool wide
    visible: root.model.showTabBar

    Rectangle {
        width: root.width
        height: 44
        radius: root.wide ? 12 : 0
        clip: true
        color: Theme.background10
        Row {
            anchors.fill: parent
            Repeater {
                model: root.model.tabs
                delegate: Rectangle {
                    id: cell
                    required property string modelData
                    required property int index
                    readonly property bool current: index === root.model.currentTab
                    objectName: "programTab_" + index
                    width: root.width / Math.max(1, root.model.tabs.length)
                    height: parent.height
                    radius: root.wide ? 12 : 0
                    color: cell.current ? Theme.foreground : Theme.background10
                    Text {
                        anchors.centerIn: parent
                        text: cell.modelData
                        font: Theme.labelLarge.font
                        color: Theme.text
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.model.selectTab(cell.index)
                    }
                }
            }
        }
    }
    Rectangle { visible: !root.wide; width: root.width; height: 1; color: Theme.background10 }
}
