import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import Movara.Shared
import Movara.CardioWorkoutPage

// The live metric tiles in the athlete's order: a long press picks a tile up, entering another tile moves
// it there, and letting go anywhere keeps the order shown.
GridLayout {
    id: root
    required property MetricsGridModel model

    // The tile a long press picked up, and where the pointer carries its copy (in the window's content).
    property Item carried: null
    property point carriedAt: Qt.point(0, 0)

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
            // Its own place shows faintly while its copy is carried.
            opacity: root.carried === tile ? 0.2 : tile.dimmed ? 0.5 : 1
            scale: root.model.dragging && hold.containsMouse && !tile.dimmed ? 1.02 : 1
            Behavior on opacity { NumberAnimation { duration: 150 } }
            Behavior on scale { NumberAnimation { duration: 150 } }

            MouseArea {
                id: hold
                anchors.fill: parent
                hoverEnabled: true
                pressAndHoldInterval: 500
                function carry(mouse) {
                    if (root.Window.contentItem)
                        root.carriedAt = hold.mapToItem(root.Window.contentItem, mouse.x, mouse.y)
                }
                function drop() {
                    root.carried = null
                    root.model.finishDrag()
                }
                onPressAndHold: mouse => {
                    root.model.startDrag(tile.index)
                    hold.carry(mouse)
                    root.carried = tile
                }
                onPositionChanged: mouse => {
                    if (!root.model.dragging)
                        return
                    hold.carry(mouse)
                    const over = root.childAt(hold.mapToItem(root, mouse.x, mouse.y).x, hold.mapToItem(root, mouse.x, mouse.y).y)
                    if (over && over.index !== undefined)
                        root.model.dragOver(over.index)
                }
                onReleased: hold.drop()
                onCanceled: hold.drop()
            }
        }
    }
    // The raised, slightly transparent copy that follows the pointer while a tile is carried. It lives in the
    // window's content, above the page, so the grid's layout leaves it alone.
    MetricStatCard {
        objectName: "carriedTile"
        parent: root.Window.contentItem
        visible: root.carried !== null
        z: 100
        width: root.carried ? root.carried.width : 0
        height: root.carried ? root.carried.height : 0
        x: root.carriedAt.x - width / 2
        y: root.carriedAt.y - height / 2
        scale: 1.05
        opacity: 0.85
        compact: true
        label: root.carried ? root.carried.label : ""
        value: root.carried ? root.carried.value : ""
        unit: root.carried ? root.carried.unit : ""
        icon: root.carried ? root.carried.icon : ""
        metric: root.carried ? root.carried.metric : 0
    }
}
