import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A popup of the kit: opaque, closed by Escape or a press beside it, and gone the moment it closes. A popup
// playing its exit still takes the presses over its area, and a modal one every press in the window: the
// user's next click, made as the popup closed, was lost.
Popup {
    // A modal popup takes the keys, so that Escape reaches it; a popup beside a field (suggestions) leaves them to
    // the field.
    focus: modal
    exit: null
    background: PopupSurface {}
}
