import QtQuick
import Movara.Shared
import Movara.CreateRoutinePage
import Movara.ManageSchedulePage

// One day of the builder: the day's routine with its header and its editable exercise list, or a rest day
// that takes a routine of another day, a library routine or an exercise. A routine's header is dragged to
// move it to another day, or to copy it there with Shift held at the drop.
Rectangle {
    id: root
    objectName: "day_" + root.model.dayIndex
    required property PhaseScheduleDayItemViewModel model
    readonly property bool hovered: dayDrop.containsDrag || listDrop.containsDrag

    implicitHeight: content.implicitHeight
    radius: 8
    clip: true
    color: root.model.isWeekend ? Qt.rgba(Theme.background05.r, Theme.background05.g, Theme.background05.b, 0.5)
                                : "transparent"
    border.width: root.hovered ? 2 : 1
    border.color: root.hovered ? Theme.primaryAccent
                               : Qt.rgba(Theme.foreground.r, Theme.foreground.g, Theme.foreground.b,
                                         root.model.hasRoutine ? 0.3 : 0.2)

    Component.onCompleted: root.model.markShown(root)
    // The cell the coach works in is the one the builder's dialogs belong to.
    HoverHandler { onHoveredChanged: if (hovered) root.model.markShown(root) }

    Column {
        id: content
        width: root.width
        PhaseScheduleDayHeader {
            width: parent.width
            model: root.model
        }
        Loader {
            width: parent.width
            active: root.model.hasRoutine && root.model.listModel !== null
            visible: active
            sourceComponent: EditExerciseDragList {
                objectName: "dayExercises"
                model: root.model.listModel
            }
        }
        PhaseScheduleRestDay {
            width: parent.width
            visible: !root.model.hasRoutine
        }
    }

    // Routines of other days, and library rows.
    DropArea {
        id: dayDrop
        objectName: "dayDrop"
        anchors.fill: parent
        keys: ["movara/builder-day", "movara/list-row"]
        onEntered: (drag) => drag.accepted = root.model.accepts(drag.source.dragPayload)
        onDropped: (drop) => {
            root.model.drop(drop.source.dragPayload)
            drop.accept(Qt.CopyAction)
        }
    }
    // An exercise dragged out of another day's list onto a rest day.
    DropArea {
        id: listDrop
        objectName: "listExerciseDrop"
        anchors.fill: parent
        enabled: !root.model.hasRoutine
        onEntered: (drag) => drag.accepted = drag.source.dragList !== undefined && root.model.acceptsListExercise(drag.source.dragList)
        onDropped: (drop) => {
            root.model.dropListExercise(drop.source.dragList)
            drop.accept(Qt.CopyAction)
        }
    }
}
