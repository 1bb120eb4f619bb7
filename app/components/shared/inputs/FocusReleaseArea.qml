import QtQuick

// Lies under the controls of the item it fills: a tap that none of them takes removes the keyboard focus from
// the text field that holds it. While no text field has the focus there is nothing to remove, and it takes no
// taps, so it is no control of its own.
Item {
    id: root
    readonly property Item focused: root.Window.activeFocusItem

    anchors.fill: parent
    z: -1

    TapHandler {
        objectName: "focusReleaseTap"
        enabled: root.focused instanceof TextInput || root.focused instanceof TextEdit
        onTapped: root.parent.forceActiveFocus()
    }
}
