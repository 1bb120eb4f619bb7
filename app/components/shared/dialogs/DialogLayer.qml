import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// Draws the dialogs of a window's DialogStack above everything else, the newest on top.
Item {
    id: root
    required property DialogStack stack

    // The controls inside the dialogs (check boxes, spinners, bars) draw in the brightness shown.
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primaryAccent

    Repeater {
        model: root.stack
        delegate: KitDialog {
            objectName: "kitDialogHost"
            stack: root.stack
        }
    }
}
