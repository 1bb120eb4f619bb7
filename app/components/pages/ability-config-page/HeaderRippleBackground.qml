import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Templates as T

// The background of a card's tappable section header: the style's ripple, made on the header's first touch.
// The software renderer paints an idle ripple as a rounded image as wide as the header, so a card of several
// headers would pay for images that show nothing until one of them is touched.
Item {
    id: root
    required property T.Control control
    readonly property bool engaged: root.control.down || root.control.visualFocus || root.control.hovered

    implicitHeight: root.control.Material.delegateHeight

    Loader {
        id: ripple
        objectName: "headerRipple"
        anchors.fill: parent
        active: false
        sourceComponent: Ripple {
            clip: visible
            pressed: root.control.pressed
            anchor: root.control
            active: root.control.enabled && root.engaged
            color: root.control.Material.rippleColor
        }
    }
    onEngagedChanged: if (root.engaged) ripple.active = true
}
