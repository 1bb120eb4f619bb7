import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.ManageSchedulePage

// The days of one phase in week rows, Monday first. While editable a day is dragged onto another to swap
// them (with Shift held at the drop, to copy its routine), onto the remove area to clear it, or cleared by
// its badge; the model decides what a drop does and refuses the drops it must.
Column {
    id: root
    required property SchedulePhaseGridViewModel model
    readonly property real cellSize: (root.width - 16) / 7

    spacing: 0

    Row {
        objectName: "weekdayRow"
        visible: root.model.showWeekdayRow
        x: 8
        Repeater {
            model: root.model.weekdayLabels
            delegate: Text {
                id: weekday
                required property string modelData
                width: root.cellSize
                height: 24
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: weekday.modelData
                font: Theme.labelSmall.font
                color: Theme.text
            }
        }
    }

    Grid {
        id: cells
        objectName: "phaseGridCells"
        x: 10
        columns: 7
        spacing: 4
        Repeater {
            // A year of days makes hundreds of tiles: the drag parts are made only while the grid is editable.
            model: root.model
            delegate: root.model.editable ? editableTile : plainTile
        }
        // One handler for every tile: the cell under the pointer is the day tapped, the gap after a tile
        // counting as its own (a tap between two tiles is no lost tap). Each cell is one pitch wide and high.
        TapHandler {
            id: tapHandler
            onTapped: root.model.tap(Math.floor(tapHandler.point.position.y / root.cellSize) * cells.columns
                                     + Math.min(cells.columns - 1, Math.floor(tapHandler.point.position.x / root.cellSize)))
        }
    }

    Component {
        id: plainTile
        ScheduleDayTile {
            id: tile
            required property int index
            required property var model

            objectName: "gridCell_" + index
            width: root.cellSize - 4
            height: root.cellSize - 4
            fill: Theme[tile.model.color]
            label: tile.model.label
            isCurrentDay: tile.model.isCurrentDay
            hasEntry: tile.model.hasDay
        }
    }

    Component {
        id: editableTile
        DraggableScheduleDayItem {
            id: tile
            required property int index
            required property var model
            readonly property string tokenColor: model.color
            readonly property string tokenLabel: model.label
            required property bool hasDay
            required property bool draggable
            required property bool previewing
            required property string previewColor
            required property string previewLabel

            objectName: "gridCell_" + index
            width: root.cellSize - 4
            height: root.cellSize - 4
            fill: Theme[tile.previewing ? tile.previewColor : tile.tokenColor]
            label: tile.previewing ? tile.previewLabel : tile.tokenLabel
            faded: tile.previewing
            isCurrentDay: tile.model.isCurrentDay && !tile.previewing
            hasEntry: tile.hasDay
            removable: tile.model.removable
            isDragging: root.model.isDragging
            onRemove: root.model.removeDay(tile.index)

            Item {
                id: dragImage
                objectName: "dragImage"
                readonly property SchedulePhaseGridViewModel grid: root.model
                readonly property int cell: tile.index
                width: 50
                height: 50
                visible: dragHandler.active
                Drag.active: dragHandler.active
                Drag.keys: ["scheduleDay"]
                // The drop lands where the pointer is, wherever the tile was grabbed.
                Drag.hotSpot.x: dragHandler.centroid.pressPosition.x
                Drag.hotSpot.y: dragHandler.centroid.pressPosition.y
                Loader {
                    anchors.fill: parent
                    active: dragHandler.active
                    sourceComponent: DraggableScheduleDayItem {
                        fill: Theme[tile.tokenColor]
                        label: tile.tokenLabel
                        hasEntry: tile.hasDay
                    }
                }
                states: State {
                    when: dragHandler.active
                    ParentChange { target: dragImage; parent: root.Window.contentItem }
                }
            }
            DragHandler {
                id: dragHandler
                enabled: tile.draggable
                target: dragImage
                onActiveChanged: {
                    tile.z = active ? 10 : 0
                    if (active) {
                        root.model.beginDrag(tile.index)
                    } else {
                        root.model.endDrag(dragImage.Drag.drop() !== Qt.IgnoreAction)
                        dragImage.x = 0
                        dragImage.y = 0
                    }
                }
            }
            // Days of a grid, and routines of a library ("movara/list-row", carrying a dragPayload).
            DropArea {
                anchors.fill: parent
                enabled: tile.draggable
                keys: ["scheduleDay", "movara/list-row"]
                onEntered: (drag) => root.model.hoverEnter(tile.index, drag.source.grid ?? null, drag.source.cell ?? -1)
                onExited: root.model.hoverLeave(tile.index)
                onDropped: (drop) => {
                    if (drop.source.dragPayload)
                        root.model.dropRoutine(tile.index, drop.source.dragPayload.workoutId)
                    else
                        root.model.drop(tile.index, drop.source.grid, drop.source.cell)
                    drop.accept(drop.source.dragPayload ? Qt.CopyAction : Qt.MoveAction)
                }
            }
        }
    }

    Item {
        objectName: "removeAreaSlot"
        width: root.width
        height: root.model.showRemoveArea ? 64 : 0
        clip: true
        Behavior on height { NumberAnimation { duration: 200 } }
        Rectangle {
            objectName: "removeArea"
            x: 8
            y: 8
            width: parent.width - 16
            height: 48
            radius: 8
            color: Qt.rgba(Theme.error.r, Theme.error.g, Theme.error.b, 0.2)
            border.width: 2
            border.color: Theme.foreground
            Text {
                anchors.centerIn: parent
                text: Texts.program.editSchedulePage.dropHereToRemove
                font: Theme.bodyMedium.font
                color: Theme.error
            }
            DropArea {
                anchors.fill: parent
                enabled: root.model.showRemoveArea
                keys: ["scheduleDay"]
                onDropped: (drop) => {
                    if (drop.source.grid === root.model)
                        root.model.dropOnRemoveArea(drop.source.cell)
                    drop.accept(Qt.MoveAction)
                }
            }
        }
    }
    Row {
        objectName: "shiftHint"
        visible: root.model.showRemoveArea
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 4
        topPadding: 4
        MaterialIcon { name: "info"; size: 16; color: Theme.textAlpha }
        Text {
            text: Texts.program.editSchedulePage.holdShiftToDuplicateDay
            font: Theme.bodySmall.font
            color: Theme.textAlpha
        }
    }
}
