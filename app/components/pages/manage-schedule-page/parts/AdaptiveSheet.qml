import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared

// Shows its content modally: as a bottom sheet of `heightFactor` of the window's height below 1200 pixels,
// from 1200 on as a 450-pixel panel that slides in from the right edge. A click beside it closes it.
KitPopup {
    id: root
    objectName: "adaptiveSheet"
    required property bool bottomSheet
    property real heightFactor: 0.85
    property int panelWidth: 450
    readonly property real areaWidth: parent ? parent.width : 0
    readonly property real areaHeight: parent ? parent.height : 0

    parent: Overlay.overlay
    modal: true
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: root.bottomSheet ? root.areaWidth : root.panelWidth
    height: root.bottomSheet ? root.areaHeight * root.heightFactor : root.areaHeight
    x: root.bottomSheet ? 0 : root.areaWidth - root.width
    y: root.bottomSheet ? root.areaHeight - root.height : 0

    background: Item {
        // Rounded only on the edge that faces the page.
        Rectangle {
            anchors.fill: parent
            radius: 16
            color: Theme.background00
        }
        Rectangle {
            color: Theme.background00
            x: root.bottomSheet ? 0 : parent.width / 2
            y: root.bottomSheet ? parent.height / 2 : 0
            width: root.bottomSheet ? parent.width : parent.width / 2
            height: root.bottomSheet ? parent.height / 2 : parent.height
        }
    }

    enter: Transition {
        NumberAnimation {
            property: root.bottomSheet ? "y" : "x"
            from: root.bottomSheet ? root.areaHeight : root.areaWidth
            to: root.bottomSheet ? root.areaHeight - root.height : root.areaWidth - root.panelWidth
            duration: 250
            easing.type: Easing.OutCubic
        }
    }
}
