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
    // load-more entry is never dragged. Their components are made once for all rows.
    ListRowPart {
        id: extra
        active: root.isLoadMore || (root.list.canDrag && !root.isPlaceholder)
        component: ListRowComponents.of(root.isLoadMore ? "ListRowLoadMore" : "ListRowDragSource")
    }
}
