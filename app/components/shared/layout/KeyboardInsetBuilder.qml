import QtQuick

// Gives its content whether an on-screen keyboard is open; the content sees a change only when the
// keyboard opens or closes, not when it resizes.
Item {
    id: root
    default property Item child
    // Whether the keyboard covers part of the window; desktops without an on-screen keyboard say no.
    readonly property bool keyboardVisible: Qt.inputMethod.keyboardRectangle.height > 0

    implicitWidth: root.child ? root.child.implicitWidth : 0
    implicitHeight: root.child ? root.child.implicitHeight : 0
    onChildChanged: if (root.child) { root.child.parent = root; root.child.anchors.fill = root; }
}
