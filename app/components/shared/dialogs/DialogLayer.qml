import QtQuick
import Movara.Shared

// Draws the dialogs of a window's DialogStack above everything else, the newest on top.
Item {
    id: root
    required property DialogStack stack

    Repeater {
        model: root.stack
        delegate: KitDialog {
            objectName: "kitDialogHost"
            stack: root.stack
        }
    }
}
