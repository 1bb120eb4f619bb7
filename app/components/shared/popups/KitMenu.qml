import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A menu of the kit: opaque, closed by Escape or a press beside it, and gone the moment it closes (see KitPopup).
Menu {
    exit: null
    background: PopupSurface {
        implicitWidth: 200
        implicitHeight: Theme.sizes.control
    }
}
