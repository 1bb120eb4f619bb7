import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.CardioWorkoutPage

// The live metric tiles in the athlete's order: a long press picks a tile up, entering another tile moves
// it there, and letting go anywhere keeps the order shown.
GridLayout {
    id: root
    required property MetricsGridModel model

    objectName: "metricsGrid"
    columns: root.model.columnsFor(root.width)
    columnSpacing: Theme.spacing.s
    rowSpacing: Theme.spacing.s

    Repeater {
        objectName: "metricTiles"
        model: root.model
        MetricStatCard {
            id: tile
            required property int index
            required property int kind
            required property bool dimmed
            required unit
            objectName: "metricTile" + tile.index
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            compact: true
            metric: tile.kind
            opacity: tile.dimmed ? 0.5 : 1
            scale: root.model.dragging && hold.containsMouse && !tile.dimmed ? 1.02 : 1
            Behavior on opacity { NumberAnimation { duration: 150 } }
            Behavior on scale { NumberAnimation { duration: 150 } }

            MouseArea {
                id: hold
                anchors.fill: parent
                hoverEnabled: true
                pressAndHoldInterval: 500
                onPressAndHold: root.model.startDrag(tile.index)
                onPositionChanged: mouse => {
                    if (!root.model.dragging)
                        return
                    const over = root.childAt(hold.mapToItem(root, mouse.x, mouse.y).x, hold.mapToItem(root, mouse.x, mouse.y).y)
                    if (over && over.index !== undefined)
                        root.model.dragOver(over.index)
                }
                onReleased: root.model.finishDrag()
                onCanceled: root.model.finishDrag()
            }
        }
    }
}
