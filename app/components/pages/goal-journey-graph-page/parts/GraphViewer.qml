import QtQuick
import Movara.Shared
import Movara.GoalJourneyGraphPage

// A laid-out graph in a pan-and-zoom view: drag to pan, pinch or turn the wheel to zoom around the pointer.
// Only what is near the part in view is made: the edges, drawn as one item under the nodes, and the nodes,
// each drawn by `nodeDelegate` at its box.
Flickable {
    id: root
    required property GraphSceneModel scene
    required property Component nodeDelegate
    /// The room beside the graph on every side.
    property real boundaryMargin: 0
    property real zoom: 1
    property real pinchStartZoom: 1

    // A point of the view in the content's coordinates, about which the content is resized.
    function contentPoint(position) {
        return Qt.point(position.x + root.contentX, position.y + root.contentY)
    }

    function zoomTo(wanted, centre) {
        const next = root.scene.clampedZoom(wanted)
        root.resizeContent(root.scene.contentWidth * next, root.scene.contentHeight * next, centre)
        root.zoom = next
        root.returnToBounds()
    }

    GraphViewportNodes {
        id: inView
        scene: root.scene
        window: root.Window.window
        viewport: Qt.rect(root.contentX / root.zoom, root.contentY / root.zoom, root.width / root.zoom, root.height / root.zoom)
    }

    objectName: "graphViewer"
    clip: true
    contentWidth: root.scene.contentWidth * root.zoom
    contentHeight: root.scene.contentHeight * root.zoom
    leftMargin: root.boundaryMargin
    rightMargin: root.boundaryMargin
    topMargin: root.boundaryMargin
    bottomMargin: root.boundaryMargin
    boundsBehavior: Flickable.StopAtBounds

    Item {
        id: canvas
        objectName: "graphCanvas"
        width: root.scene.contentWidth
        height: root.scene.contentHeight
        scale: root.zoom
        transformOrigin: Item.TopLeft

        GraphEdges {
            objectName: "graphEdges"
            anchors.fill: parent
            edges: inView
            zoom: root.zoom
            standardColor: Theme.foreground
            additionColor: Theme.primaryAccent
            removalColor: root.scene.removalColor
        }
        Repeater {
            objectName: "graphNodes"
            model: inView
            delegate: root.nodeDelegate
        }
    }

    WheelHandler {
        id: wheel
        objectName: "wheelZoom"
        target: null
        onWheel: (event) => root.zoomTo(root.scene.wheelZoom(root.zoom, event.angleDelta.y), root.contentPoint(wheel.point.position))
    }
    PinchHandler {
        id: pinch
        target: null
        onActiveChanged: if (pinch.active) root.pinchStartZoom = root.zoom
        onActiveScaleChanged: root.zoomTo(root.pinchStartZoom * pinch.activeScale, root.contentPoint(pinch.centroid.position))
    }
}
