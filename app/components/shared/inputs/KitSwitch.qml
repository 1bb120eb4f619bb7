import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl

// The Material switch with a handle that every scene graph draws: the style lifts the handle with a shadow
// layer, a shader effect that the software scene graph leaves out, and the handle with it.
Switch {
    id: control

    indicator: SwitchIndicator {
        x: control.text ? (control.mirrored ? control.width - width - control.rightPadding : control.leftPadding)
                        : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        control: control
        Material.elevation: GraphicsInfo.api === GraphicsInfo.Software ? 0 : 1

        Ripple {
            x: parent.handle.x + parent.handle.width / 2 - width / 2
            y: parent.handle.y + parent.handle.height / 2 - height / 2
            width: 28
            height: 28
            pressed: control.pressed
            active: enabled && (control.down || control.visualFocus || control.hovered)
            color: control.checked ? control.Material.highlightedRippleColor : control.Material.rippleColor
        }
    }
}
