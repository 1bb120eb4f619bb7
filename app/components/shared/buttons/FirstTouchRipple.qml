import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl

// A button's Material ripple, made the first time the button is pointed at, pressed or focused and kept from
// then on. A ripple shows nothing on an untouched button, yet the software renderer paints its rounded
// background into a picture of its own for the first frame: a page of tabs, tool buttons or tappable headers
// paid for pictures that show nothing. Until then it only holds the ripple's place, so the button keeps its
// stock size (a header sets its own `implicitHeight`).
Item {
    id: root
    required property T.AbstractButton control
    /// A tool button's ripple: centred, a disc half the button's height on a square one; else the whole
    /// button, clipped, as a tab's or a header's.
    property bool centred: false
    readonly property bool engaged: root.control.down || root.control.visualFocus || root.control.hovered

    implicitWidth: root.centred ? root.control.Material.touchTarget : 0
    implicitHeight: root.control.Material.touchTarget

    Loader {
        objectName: "firstTouchRipple"
        active: root.engaged
        onLoaded: active = true
        sourceComponent: Ripple {
            readonly property bool square: root.centred
                                           && root.control.contentItem.width <= root.control.contentItem.height

            x: (root.width - width) / 2
            y: (root.height - height) / 2
            width: square ? root.height / 2 : root.width
            height: square ? root.height / 2 : root.height
            clip: !square
            pressed: root.control.pressed
            anchor: root.control
            active: root.control.enabled && root.engaged
            color: root.control.Material.rippleColor
        }
    }
}
