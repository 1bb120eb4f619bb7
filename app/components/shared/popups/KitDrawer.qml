import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A sheet of the kit sliding in from an edge: opaque, closed by Escape, a press beside it or a swipe, and gone the
// moment it closes (see KitPopup).
Drawer {
    exit: null
    background: PopupSurface {
        radius: 0
        border.width: 0
    }
}
