import QtQuick
import Movara.Shared

// The handle a row of a list is dragged by: while held, the row follows the pointer above the others and
// `moved` tells where its upper edge is, so that it can be put into the slot it is over while the others
// slide out of its way; let go, it settles into its place. The row draws itself `shift` away from its
// place (a Translate on the row).
MaterialIcon {
    id: handle
    /// The row that moves: a child of list.
    required property Item row
    required property Item list
    property bool held: false
    /// The row's upper edge in the list while held.
    property real edge: 0
    property real settle: 0
    readonly property real shift: handle.held ? handle.edge - handle.row.y : handle.settle
    signal moved(real edge)

    name: "drag_indicator"
    size: 24
    color: handle.held ? Theme.primaryAccent : Theme.mutedText

    function letGo() {
        if (!handle.held)
            return
        handle.settle = handle.edge - handle.row.y
        handle.held = false
        settling.restart()
    }

    NumberAnimation {
        id: settling
        target: handle
        property: "settle"
        to: 0
        duration: 180
        easing.type: Easing.OutCubic
    }

    MouseArea {
        id: area
        property real grabY: 0
        anchors.fill: parent
        cursorShape: handle.held ? Qt.ClosedHandCursor : Qt.OpenHandCursor
        // A drag along the list must not scroll the page under the pointer.
        preventStealing: true
        onPressed: mouse => {
            settling.stop()
            area.grabY = area.mapToItem(handle.row, mouse.x, mouse.y).y
            handle.edge = handle.row.y + handle.settle
            handle.held = true
        }
        onPositionChanged: mouse => {
            handle.edge = area.mapToItem(handle.list, mouse.x, mouse.y).y - area.grabY
            handle.moved(handle.edge)
        }
        onReleased: handle.letGo()
        onCanceled: handle.letGo()
    }
}
