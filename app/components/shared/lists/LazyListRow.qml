import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared

// One row of cells with its checkbox and actions menu, a placeholder row while loading, or the load-more
// entry at the end.
Item {
    id: root
    required property DataConnectLazyListViewModel list
    required property int index
    required property string itemId
    required property var cells
    required property var leading
    required property bool selected
    required property bool isPlaceholder
    required property bool isLoadMore
    property Component customCell: null

    implicitHeight: root.isLoadMore && extra.item ? extra.item.implicitHeight + 2 * Theme.spacing.l
                                                  : Math.max(50, cells.implicitHeight)

    ListRowCells {
        id: cells
        visible: !root.isLoadMore
        // Placed by bindings rather than anchors, which apply only once the cells are complete: the cells
        // are made at their size and their texts laid out once.
        x: Theme.spacing.s
        width: root.width - 2 * Theme.spacing.s
        height: root.height
        list: root.list
        index: root.index
        itemId: root.itemId
        cells: root.cells
        leading: root.leading
        selected: root.selected
        isPlaceholder: root.isPlaceholder
        showCheckbox: root.list.showRowCheckboxes
        customCell: root.customCell
    }
    TapHandler {
        enabled: !root.isLoadMore && !root.isPlaceholder
        onTapped: root.list.tapRow(root.index)
    }
    // Only the entry that is one makes the spinner and the button, and only a row of a list that hands out
    // drag data makes the drag source: every row would pay for them otherwise. One part serves both, as the
    // load-more entry is never dragged.
    ListRowPart {
        id: extra
        active: root.isLoadMore || (root.list.canDrag && !root.isPlaceholder)
        component: root.isLoadMore ? loadMorePart : dragPart
    }
    Component {
        id: loadMorePart
        Item {
            width: root.width
            height: root.height
            implicitHeight: loadMoreColumn.implicitHeight
            Column {
                id: loadMoreColumn
                anchors.centerIn: parent
                spacing: Theme.spacing.s
                BusyIndicator { anchors.horizontalCenter: parent.horizontalCenter; visible: root.list.isLoadingMore; running: visible }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: !root.list.isLoadingMore
                    text: root.list.loadMoreText
                    font.pixelSize: Theme.bodySmall.font.pixelSize
                    color: Theme.mutedText
                }
                Button {
                    objectName: "listLoadMore"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: !root.list.isLoadingMore
                    text: root.list.texts.loadMore
                    onClicked: root.list.loadMore()
                }
            }
        }
    }

    // A row of a list that hands out drag data is a drag source: a copy of the row follows the pointer
    // and drops the row's payload on whatever accepts it; the row itself stays in place. The copy and the
    // drag are made when a drag starts: every row of such a list is a source, and few are ever dragged.
    Component {
        id: dragPart
        Item {
            id: dragArea
            width: root.width
            height: root.height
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
                            text: root.cells && root.cells.length > 0 ? (root.cells[0].text ?? root.cells[0]) : ""
                            font: Theme.titleMedium.font
                            color: Theme.text
                        }
                    }
                }
            }
            // Started and ended here, in this order: the drop goes out while the drag still runs, before
            // its copy goes.
            function startDrag() {
                dragProxy.dragPayload = root.list.dragDataAt(root.index)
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
    }
}
