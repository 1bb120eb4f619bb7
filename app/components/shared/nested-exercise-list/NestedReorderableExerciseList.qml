import QtQuick
import Movara.Shared

// The drag-and-drop editor of an exercise list with supersets, warm-up blocks and alternatives groups. A
// card held for half a second follows the pointer; dropping it on a card or an open line moves it there.
// The list grows with its content and leaves scrolling to the page that owns it.
Item {
    id: root
    required property NestedReorderableExerciseListModel model

    // What the dragged card shows, and where the pointer holds it.
    property var dragged: null
    property point grabPoint: Qt.point(0, 0)

    implicitWidth: 320
    implicitHeight: column.implicitHeight

    function beginDrag(row, area, x, y) {
        root.grabPoint = Qt.point(x, y)
        root.dragged = {entryKind: row.entryKind, level: row.level, name: row.name, subtitle: row.subtitle,
                        helpText: row.helpText, memberCount: row.memberCount,
                        setCountOverwrite: row.setCountOverwrite, exercise: row.exercise}
        const at = area.mapToItem(root, x, y)
        dragProxy.x = at.x - x
        dragProxy.y = at.y - y
        root.model.startDrag(row.index)
    }
    function follow(scenePosition) {
        if (!root.model.dragging)
            return
        const at = root.mapFromItem(null, scenePosition.x, scenePosition.y)
        dragProxy.x = at.x - root.grabPoint.x
        dragProxy.y = at.y - root.grabPoint.y
    }
    function finishDrag() {
        if (!root.model.dragging)
            return
        dragProxy.Drag.drop()
        // `dragged` stays: the hidden proxy keeps showing it until the next drag.
        root.model.endDrag()
    }

    Column {
        id: column
        width: root.width

        Repeater {
            model: root.model
            delegate: Item {
                id: row
                required property int index
                required property string rowKind
                required property string entryKind
                required property int level
                required property string lineLabel
                required property int lineHeight
                required property bool ghost
                required property bool hidden
                required property bool isLastMember
                required property bool endsBlock
                required property string name
                required property string subtitle
                required property string helpText
                required property int memberCount
                required property var setCountOverwrite
                required property var exercise

                readonly property bool isCard: row.rowKind === "card"

                objectName: row.isCard ? "card:" + row.name : "line:" + row.name + ":" + row.lineLabel
                width: column.width
                // A dragged card only collapses: its mouse area holds the pointer until the drop.
                height: row.hidden ? 0 : (row.isCard ? cardTarget.height : line.implicitHeight) + (row.endsBlock ? 8 : 0)
                opacity: row.hidden ? 0 : 1
                clip: row.hidden

                Component {
                    id: entryCard
                    NestedExerciseCard {
                        width: row.width
                        entryKind: row.entryKind
                        level: row.level
                        name: row.name
                        subtitle: row.subtitle
                        helpText: row.helpText
                        memberCount: row.memberCount
                        isLastMember: row.isLastMember
                        setCountOverwrite: row.setCountOverwrite
                        exercise: row.exercise
                    }
                }

                NestedExerciseLine {
                    id: line
                    visible: !row.isCard
                    width: row.width
                    height: row.isCard ? 0 : implicitHeight
                    label: row.lineLabel
                    lineHeight: row.lineHeight
                    ghost: row.ghost
                    ghostCard: entryCard
                }

                Item {
                    id: cardTarget
                    visible: row.isCard
                    width: row.width
                    height: row.isCard ? card.implicitHeight : 0

                    NestedExerciseCard {
                        id: card
                        width: row.width
                        entryKind: row.entryKind
                        level: row.level
                        name: row.name
                        subtitle: row.subtitle
                        helpText: row.helpText
                        memberCount: row.memberCount
                        isLastMember: row.isLastMember
                        setCountOverwrite: row.setCountOverwrite
                        exercise: row.exercise
                        onEditRequested: root.model.edit(row.index)
                        onDeleteRequested: root.model.remove(row.index)
                        onReorderHintRequested: root.model.showReorderHint()
                    }

                    // Handlers of the card's own item see every press on the card, also those that its taps
                    // and buttons take, so a long press anywhere on it picks it up.
                    TapHandler {
                        id: hold
                        objectName: "holdHandler"
                        longPressThreshold: 0.5
                        onLongPressed: root.beginDrag(row, cardTarget, hold.point.position.x, hold.point.position.y)
                        // Let go without moving: there is no drag to end, so the hold ends it.
                        onPressedChanged: if (!hold.pressed) Qt.callLater(() => { if (!follower.active) root.finishDrag() })
                    }
                    DragHandler {
                        id: follower
                        objectName: "followHandler"
                        target: null
                        // Before the long press a move belongs to the page around the list; after it, to the card.
                        dragThreshold: root.model.dragging ? 2 : 30000
                        onCentroidChanged: if (follower.active) root.follow(follower.centroid.scenePosition)
                        onActiveChanged: if (!follower.active) root.finishDrag()
                    }
                }

                DropArea {
                    objectName: "dropTarget"
                    width: row.width
                    height: row.height
                    enabled: !row.hidden
                    onEntered: (drag) => {
                        root.model.hover(row.index)
                        drag.accepted = root.model.willAccept(row.index)
                    }
                    onExited: root.model.leave(row.index)
                    onDropped: (drop) => root.model.drop(row.index)
                }
            }
        }
    }

    // The card under the pointer; the drop targets meet its hot spot.
    Item {
        id: dragProxy
        objectName: "dragProxy"
        z: 10
        visible: root.model.dragging && root.dragged !== null
        width: root.dragged ? Math.min(root.width, root.width - 30 * root.dragged.level) : 0
        height: proxyCard.implicitHeight
        Drag.active: root.model.dragging
        Drag.hotSpot: root.grabPoint

        Loader {
            id: proxyCard
            width: parent.width
            opacity: 0.85
            active: root.dragged !== null
            sourceComponent: NestedExerciseCard {
                width: dragProxy.width
                entryKind: root.dragged.entryKind
                level: 0
                name: root.dragged.name
                subtitle: root.dragged.subtitle
                helpText: root.dragged.helpText
                memberCount: root.dragged.memberCount
                isLastMember: false
                setCountOverwrite: root.dragged.setCountOverwrite
                exercise: root.dragged.exercise
            }
        }
    }
}
