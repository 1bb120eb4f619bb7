import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl

// The Material switch row with a handle that every scene graph draws (see KitSwitch).
SwitchDelegate {
    id: control

    indicator: SwitchIndicator {
        x: control.text ? (control.mirrored ? control.leftPadding : control.width - width - control.rightPadding)
                        : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        control: control
        Material.elevation: GraphicsInfo.api === GraphicsInfo.Software ? 0 : 1
    }
}
