import QtQuick
import Movara.Shared
import Movara.ManageSchedulePage

// A routine list's card that can be dragged onto a day of the schedule: a day cell of the routine follows
// the pointer, 10 pixels in from its left edge, and hands over a new day with the routine.
Item {
    id: root
    objectName: "libraryRoutineRow"
    // Set by the list that shows the row: the routine and its plain card.
    property var routine
    property Component card

    implicitHeight: cardLoader.item ? cardLoader.item.implicitHeight : 0

    Loader {
        id: cardLoader
        width: root.width
        sourceComponent: root.card
    }

    Item {
        id: dragImage
        objectName: "libraryDragImage"
        readonly property var dragPayload: ({ workoutId: root.routine ? root.routine.id : "", name: root.routine ? root.routine.name : "" })
        width: 50
        height: 50
        visible: handler.active
        Drag.active: handler.active
        Drag.keys: ["movara/list-row"]
        Drag.hotSpot.x: 10
        Drag.hotSpot.y: 0
        DraggableScheduleDayItem {
            anchors.fill: parent
            fill: Theme.primaryAccent
            label: dragImage.dragPayload.name
        }
        states: State {
            when: handler.active
            ParentChange { target: dragImage; parent: root.Window.contentItem }
        }
    }
    DragHandler {
        id: handler
        objectName: "libraryDragHandler"
        target: dragImage
        onActiveChanged: {
            if (!active) {
                dragImage.Drag.drop()
                dragImage.x = 0
                dragImage.y = 0
            }
        }
    }
}
