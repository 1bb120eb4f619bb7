import QtQuick
import Movara.Shared

// The open dialogs of a DialogStack, one KitDialog each, the newest last.
Repeater {
    id: root
    required property DialogStack stack

    model: root.stack
    delegate: KitDialog {
        objectName: "kitDialogHost"
        stack: root.stack
    }
}
