import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl

// The tab row of a workspace page's title bar: a few tab buttons side by side, the current one underlined in
// the accent colour, drawn as the toolkit's tab bar draws them. The toolkit's bar puts its tabs in a list
// view that scrolls when they do not fit; a title bar's two or three tabs always fit, and the view cost the
// pages that show one more than their tabs.
T.TabBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    spacing: 1

    contentItem: Item {
        Row {
            spacing: control.spacing
            Repeater { model: control.contentModel }
        }
        Rectangle {
            id: underline
            // By the index and the count rather than the current item: tabs made by a repeater arrive after
            // the index, and the current item does not say so.
            readonly property Item tab: control.count > 0 ? control.itemAt(control.currentIndex) : null
            // It slides to a newly chosen tab, as the toolkit's bar moves its highlight, but stands under the
            // first tab it is placed at.
            property bool slides: false
            z: 2
            x: underline.tab ? underline.tab.x : 0
            y: (underline.tab ? underline.tab.height : 0) - height
            width: underline.tab ? underline.tab.width : 0
            height: 2
            visible: underline.tab !== null
            color: control.Material.accentColor
            Behavior on x {
                enabled: underline.slides
                SmoothedAnimation { velocity: 400; duration: 250 }
            }
        }
        Connections {
            target: control
            function onCurrentIndexChanged() { underline.slides = underline.width > 0 }
        }
    }

    background: Rectangle {
        color: control.Material.backgroundColor
        layer.enabled: control.Material.elevation > 0
        layer.effect: ElevationEffect {
            elevation: control.Material.elevation
            fullWidth: true
        }
    }
}
