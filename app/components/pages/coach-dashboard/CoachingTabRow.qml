import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Movara.CoachDashboard

// The tab row of a workspace page's title bar, one item that draws its tabs in the title bar's colours,
// with a tab button's ripple over the tab being pointed at, pressed or focused (made the first time one is,
// and kept), and, while a screen reader reads, an item for each tab that it reads as a page tab and presses.
CoachingTabStrip {
    id: root

    implicitHeight: root.Material.touchTarget
    // The texts painted over the bar's own colour come out in the pixels they would have on the bar.
    backgroundColor: root.Material.backgroundColor
    textColor: root.Material.foreground
    accentColor: root.Material.accentColor
    Accessible.role: Accessible.PageTabList

    Loader {
        active: root.engagedIndex >= 0
        onLoaded: active = true
        sourceComponent: Ripple {
            id: ripple
            // Where it shows, kept while it fades out after the pointer or the focus left.
            property int tab: Math.max(0, root.engagedIndex)
            readonly property rect box: root.placedTabs[ripple.tab].box
            x: ripple.box.x
            width: ripple.box.width
            height: ripple.box.height
            clip: true
            pressed: root.pressed
            active: root.engagedIndex >= 0
            color: root.Material.rippleColor
            Connections {
                target: root
                function onEngagementChanged() { if (root.engagedIndex >= 0) ripple.tab = root.engagedIndex }
            }
        }
    }

    Repeater {
        model: root.screenReaderActive ? root.placedTabs : []
        delegate: Item {
            id: tab
            required property var modelData
            required property int index
            objectName: "tab" + tab.index
            x: tab.modelData.box.x
            width: tab.modelData.box.width
            height: tab.modelData.box.height
            Accessible.role: Accessible.PageTab
            Accessible.name: tab.modelData.text
            Accessible.checkable: true
            Accessible.checked: tab.index === root.currentIndex
            Accessible.onPressAction: root.choose(tab.index)
        }
    }
}
