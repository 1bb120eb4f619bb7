import QtQuick
import QtQuick.Layouts
import Movara.Shared

// The fixed bottom bar of narrow windows: every tab with its icon and label, the active one selected.
Rectangle {
    id: root
    required property var tabs
    required property int activeIndex
    signal selected(int index)

    implicitHeight: 64
    color: Theme.appBarBackground

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 1
        color: Theme.background10
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0
        Repeater {
            model: root.tabs
            delegate: MouseArea {
                id: entry
                required property int index
                required property var modelData
                readonly property bool active: root.activeIndex === entry.index
                objectName: "bottomTab" + entry.index
                Layout.fillWidth: true
                Layout.fillHeight: true
                cursorShape: Qt.PointingHandCursor
                onClicked: root.selected(entry.index)
                Column {
                    anchors.centerIn: parent
                    spacing: 2
                    MaterialIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: entry.modelData.icon
                        size: Theme.sizes.iconMedium
                        color: entry.active ? Theme.primaryAccent : Theme.mutedText
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: entry.modelData.label
                        font: Theme.labelSmall.font
                        color: entry.active ? Theme.primaryAccent : Theme.mutedText
                    }
                }
            }
        }
    }
}
