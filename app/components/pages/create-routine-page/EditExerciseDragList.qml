import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.CreateRoutinePage

// The editable exercise list: drop gaps between the items, items that follow the pointer when dragged, a
// merge of two base exercises by dropping one onto the other, a tap to edit and delete buttons. The list
// grows with its rows; the page that holds it scrolls.
Item {
    id: root
    required property EditExerciseDragListModel model
    // A list that scrolls itself makes only the rows in view; one inside a scrolling page grows with them.
    property bool scrolls: false

    // What the item under the pointer shows, and where the pointer holds it.
    property var dragged: null
    property point grabPoint: Qt.point(0, 0)
    // Whether the gaps have their strips. A gap needs one only once a drag of this list has begun, to grow
    // and shrink smoothly and to take the dragged item's copy; until then it is as high as its row says, and
    // a list that is only looked at makes no strips.
    property bool gapStrips: false

    implicitWidth: 320
    // A list that scrolls itself takes the height it is given: were it as tall as its rows until its anchors
    // apply, the view would make every row once.
    implicitHeight: root.model.isEmpty && root.model.showEmptyState ? emptyPanel.height
                                                                    : root.scrolls ? 400 : column.contentHeight

    onWidthChanged: root.model.setWidth(root.width)
    Component.onCompleted: root.model.setWidth(root.width)

    function beginDrag(row, x, y) {
        root.grabPoint = Qt.point(x, y)
        root.dragged = {rowKind: row.rowKind, name: row.name, kindLabel: row.kindLabel, exercise: row.exercise,
                        setCountOverwrite: row.setCountOverwrite, expanded: false, helpText: row.helpText,
                        hasExtras: row.hasExtras, height: row.height}
        const at = row.mapToItem(root, x, y)
        dragProxy.x = at.x - x
        dragProxy.y = at.y - y
        // The strips are made at the heights the gaps have before the drag, so that they grow from there.
        root.gapStrips = true
        root.model.startDrag(row.index)
    }
    // A press that became a drag picks up the item under it; one on a gap picks up nothing.
    function pickUp(scenePoint) {
        const at = column.contentItem.mapFromItem(null, scenePoint.x, scenePoint.y)
        const row = column.itemAt(at.x, at.y)
        if (!row || row.isGap)
            return
        const inRow = row.mapFromItem(null, scenePoint.x, scenePoint.y)
        root.beginDrag(row, inRow.x, inRow.y)
    }
    function follow(x, y) {
        if (!root.model.dragging)
            return
        dragProxy.x = x - root.grabPoint.x
        dragProxy.y = y - root.grabPoint.y
    }
    // The row under a point of the list, or -1.
    function rowAt(x, y) {
        return column.indexAt(x - column.x + column.contentX, y - column.y + column.contentY)
    }
    // Shows the dragged copy of one row over another row, as a pointer would hold it (for looking at it).
    function previewDrag(fromName, overName) {
        let from = null
        let over = null
        for (let i = 0; i < column.contentItem.children.length; ++i) {
            const child = column.contentItem.children[i]
            if (child.objectName === fromName)
                from = child
            if (child.objectName === overName)
                over = child
        }
        if (!from || !over)
            return
        root.beginDrag(from, 24, 24)
        const at = over.mapToItem(root, 48, over.height / 2)
        root.follow(at.x, at.y)
        root.model.hoverRow(over.index)
    }
    function finishDrag() {
        if (!root.model.dragging)
            return
        dragProxy.Drag.drop()
        root.model.endDrag()
    }

    // The forms of the rows, made once for all of them.
    DragListForms { id: rowForms }
    // A gap row's strip, made once for all gaps; it reads its row, the loader that makes it.
    Component {
        id: gapStrip
        Item {
            id: strip
            // A loader is its form's parent before any binding runs, and stops the bindings before it lets it go.
            readonly property var row: strip.parent
            objectName: "gapStrip"
            implicitHeight: gapPreview.strip === strip ? gapPreview.implicitHeight : strip.row.gapHeight
            Behavior on implicitHeight { NumberAnimation { duration: 120 } }
        }
    }
    // The dragged item's copy in the gap that a drag of this list hovers, one for the list: most gaps never
    // show one. It sits in that gap's strip, which grows to take it.
    Loader {
        id: gapPreview
        readonly property Item strip: root.model.hoveredGap >= 0 && root.dragged !== null
                                      ? column.itemAtIndex(root.model.hoveredGap).item : null
        parent: gapPreview.strip ? gapPreview.strip : root
        width: parent.width
        active: gapPreview.strip !== null
        opacity: 0.6
        sourceComponent: DragListItem {
            forms: rowForms
            isPreview: true
            rowKind: root.dragged.rowKind
            name: root.dragged.name
            kindLabel: root.dragged.kindLabel
            exercise: root.dragged.exercise
            setCountOverwrite: undefined
            isCompact: root.model.state.isCompact
            expanded: false
            helpText: ""
            hasExtras: root.dragged.hasExtras
        }
    }

    // The one drop target of the list: the model tells what the row under the drag would do with it, and a
    // library row let go off the rows joins the list at the end.
    DropArea {
        objectName: "listDrop"
        anchors.fill: parent
        onEntered: (drag) => root.model.hoverRow(root.rowAt(drag.x, drag.y))
        onPositionChanged: (drag) => root.model.hoverRow(root.rowAt(drag.x, drag.y))
        onExited: root.model.hoverRow(-1)
        onDropped: (drop) => root.model.dropOnRow(root.rowAt(drop.x, drop.y), drop.source ? drop.source.dragPayload : undefined)
    }

    ListView {
        id: column
        objectName: "dragListRows"
        width: root.width
        height: root.scrolls ? root.height : column.contentHeight
        visible: !(root.model.isEmpty && root.model.showEmptyState)
        clip: root.scrolls
        // A drag must not scroll the list away under the pointer.
        interactive: root.scrolls && !root.model.dragging
        boundsBehavior: Flickable.StopAtBounds
        model: root.model

        // One handler for all rows: on this desktop build a drag starts with the pointer at once.
        DragHandler {
            id: mover
            objectName: "itemDragHandler"
            target: null
            onActiveChanged: mover.active ? root.pickUp(mover.centroid.scenePressPosition) : root.finishDrag()
            onCentroidChanged: {
                if (!mover.active)
                    return
                const at = root.mapFromItem(null, mover.centroid.scenePosition.x, mover.centroid.scenePosition.y)
                root.follow(at.x, at.y)
            }
        }

        // A row makes only what its kind shows, itself: a gap its strip, an item its card.
        delegate: DragListItem {
            id: row
            required property int index
            required property int level
            required property int gapHeight
            required property bool hidden
            required property string pathText

            readonly property bool isGap: row.rowKind === "gap"
            readonly property real indent: 16 * row.level

            objectName: (row.isGap ? "gap:" : "item:") + row.pathText
            x: row.indent
            width: column.width - row.indent
            // A dragged item only collapses: the list's handler holds the pointer until the drop. Until its
            // card has measured itself an item counts with a card's usual height: a row of height 0 lets the
            // view think the whole list fits and make every row.
            height: row.hidden ? 0 : row.item && row.item.implicitHeight > 0 ? row.item.implicitHeight
                                   : row.isGap ? row.gapHeight : (row.isCompact ? 64 : 96)
            opacity: row.hidden ? 0 : 1
            clip: row.hidden
            onEditRequested: root.model.edit(row.index)
            onDeleteRequested: root.model.remove(row.index)
            onToggleRequested: root.model.toggle(row.index)
            onReorderHintRequested: root.model.showReorderHint()

            forms: rowForms
            gapForm: root.gapStrips ? gapStrip : null
        }
    }

    // What an empty list says, made only while the list is empty: a list with rows never shows it.
    Loader {
        id: emptyPanel
        objectName: "emptyPanel"
        active: root.model.isEmpty && root.model.showEmptyState
        width: root.width
        height: Math.max(200, (root.Window.height > 0 ? root.Window.height : 400) / 2)
        sourceComponent: Item {
            Column {
                anchors.centerIn: parent
                spacing: Theme.spacing.s
                Text {
                    objectName: "emptyTitle"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.model.emptyTitle
                    color: root.model.showError ? Theme.error : Theme.text
                    font: Theme.titleMedium.font
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 4
                    Text { text: Texts.editRoutine.exerciseDragList.addFirstExercise; color: Theme.textAlpha; font: Theme.bodyMedium.font }
                    MaterialIcon { name: "add"; size: Theme.sizes.iconSmall; color: Theme.textAlpha }
                    Text { text: Texts.editRoutine.exerciseDragList.button; color: Theme.textAlpha; font: Theme.bodyMedium.font }
                }
            }
        }
    }

    // The copy under the pointer; the drop targets meet its hot spot.
    Rectangle {
        id: dragProxy
        objectName: "dragProxy"
        // Drop targets outside the list (a rest day of the schedule builder) ask the list what is dragged.
        readonly property EditExerciseDragListModel dragList: root.model
        z: 10
        visible: root.model.dragging && root.dragged !== null
        width: Math.min(root.width, root.model.state.listWidth > 0 ? root.model.state.listWidth : 600)
        height: proxyColumn.implicitHeight + 2 * Theme.spacing.s
        radius: 16
        // Over a merge target the copy sits on the accent colour.
        color: root.model.mergeHint ? Theme.primaryAccent : "transparent"
        Drag.active: root.model.dragging
        Drag.hotSpot: root.grabPoint

        Column {
            id: proxyColumn
            x: Theme.spacing.s
            y: Theme.spacing.s
            width: parent.width - 2 * Theme.spacing.s
            spacing: Theme.spacing.xs
            Text {
                objectName: "mergeHintText"
                visible: root.model.showMergeText
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Texts.editRoutine.exerciseDragList.mergeToSuperset
                color: Theme.colorForBackground(Theme.primaryAccent)
                font: Theme.titleSmall.font
            }
            Loader {
                width: parent.width
                active: root.dragged !== null
                sourceComponent: DragListItem {
                    forms: rowForms
                    width: proxyColumn.width
                    isPreview: true
                    enabled: false
                    rowKind: root.dragged.rowKind
                    name: root.dragged.name
                    kindLabel: root.dragged.kindLabel
                    exercise: root.dragged.exercise
                    setCountOverwrite: root.dragged.setCountOverwrite
                    isCompact: root.model.state.isCompact
                    expanded: false
                    helpText: root.dragged.helpText
                    hasExtras: root.dragged.hasExtras
                }
            }
        }
    }
}
