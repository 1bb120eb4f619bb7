import QtQuick
import Movara.Shared

// A row of a list that hands out drag data is a drag source: a copy of the row follows the pointer and drops
// the row's payload on whatever accepts it; the row itself stays in place. The copy and the drag are made
// when a drag starts: every row of such a list is a source, and few are ever dragged.
Item {
    id: dragArea
    required property ListRowCells row
    width: row.width
    height: row.height
    // What the handler moves, and the drag's source.
    Item {
        id: dragProxy
        objectName: "rowDragProxy"
        property var dragPayload
        width: dragArea.width
        height: dragArea.height
        Loader {
            id: dragCopy
            anchors.fill: parent
            active: false
            sourceComponent: Rectangle {
                color: Theme.background10
                opacity: 0.85
                radius: 8
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    x: Theme.spacing.m
                    text: dragArea.row.cells && dragArea.row.cells.length > 0 ? (dragArea.row.cells[0].text ?? dragArea.row.cells[0]) : ""
                    font: Theme.titleMedium.font
                    color: Theme.text
                }
            }
        }
    }
    // Started and ended here, in this order: the drop goes out while the drag still runs, before its copy
    // goes.
    function startDrag() {
        dragProxy.dragPayload = dragArea.row.list.dragDataAt(dragArea.row.index)
        dragCopy.active = true
        dragProxy.Drag.keys = ["movara/list-row"]
        dragProxy.Drag.source = dragProxy
        dragProxy.Drag.hotSpot = Qt.point(dragProxy.width / 2, dragProxy.height / 2)
        dragProxy.Drag.active = true
    }
    function endDrag() {
        dragProxy.Drag.drop()
        dragCopy.active = false
        dragProxy.x = 0
        dragProxy.y = 0
    }
    DragHandler {
        id: handler
        objectName: "rowDragHandler"
        target: dragProxy
        onActiveChanged: active ? dragArea.startDrag() : dragArea.endDrag()
    }
}
