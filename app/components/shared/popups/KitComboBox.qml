import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A drop-down of the kit: its list opens on an opaque surface and is gone the moment a choice closes it (see
// KitPopup), so the list no longer draws its entries over the values beneath it.
ComboBox {
    popup.exit: null
    popup.background: PopupSurface {}
}
