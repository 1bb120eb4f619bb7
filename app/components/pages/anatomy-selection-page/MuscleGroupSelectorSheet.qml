import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AnatomySelectionPage

// The bottom sheet of the muscle-group selector: its title, a tab per category and the tab pages, over 80 %
// of the window's height, rounded at the top.
KitPopup {
    id: root
    property MuscleGroupSelector selector: null

    parent: Overlay.overlay
    // Opened on the window's overlay, the sheet does not inherit the page's colours.
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primaryAccent
    Material.foreground: Theme.text
    modal: true
    padding: 0
    width: parent ? parent.width : 400
    height: parent ? parent.height * 0.8 : 400
    x: 0
    y: parent ? parent.height - root.height : 0

    background: CardShape {
        color: Theme.background00
        corners: ({ topLeft: 16, topRight: 16, bottomLeft: 0, bottomRight: 0 })
    }

    Column {
        anchors.fill: parent
        Text {
            objectName: "selectorTitle"
            width: parent.width
            padding: 16
            text: root.selector ? root.selector.title : ""
            font: Theme.titleLarge.font
            color: Theme.text
        }
        TabBar {
            id: tabs
            objectName: "selectorTabs"
            width: parent.width
            Repeater {
                model: root.selector ? root.selector.tabs : []
                delegate: TabButton {
                    required property var modelData
                    objectName: "selectorTab_" + modelData.key
                    text: modelData.title
                    width: implicitWidth
                }
            }
        }
        Item {
            width: parent.width
            height: parent.height - tabs.height - 56
            Repeater {
                model: root.selector ? root.selector.tabs : []
                delegate: MuscleGroupSelectorTabView {
                    required property var modelData
                    required property int index
                    objectName: "selectorPage_" + modelData.key
                    tab: modelData
                    anchors.fill: parent
                    visible: index === tabs.currentIndex
                }
            }
        }
    }
}
