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

    // Made with the stack's first dialog, and kept: most starts show none before the user acts. By address,
    // so that the dialog's types, with the controls of every kind of body, are read then and not with the
    // root view.
    Loader {
        objectName: "dialogLayerDialogs"
        anchors.fill: parent
        active: root.stack.used
        Component.onCompleted: setSource("OpenDialogs.qml", { stack: root.stack })
    }
}
