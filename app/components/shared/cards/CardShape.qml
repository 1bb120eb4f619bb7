import QtQuick
import QtQuick.Shapes
import Movara.Shared

// The filled, outlined outline of a card: one radius for all four corners, or one per corner where a
// caller gives them. A toolkit rectangle draws the common case, a path only the mixed one.
Item {
    id: root
    property color color: Theme.background10
    property real radius: 0
    // {topLeft, topRight, bottomLeft, bottomRight}; null keeps `radius` on all four.
    property var corners: null
    property real borderWidth: 0
    property color borderColor: "transparent"

    readonly property bool uniform: root.corners === null || root.corners === undefined
    // A corner never takes more than half the shorter side, as the toolkit's rectangle does: a pill's 100.
    readonly property real largest: Math.min(root.width, root.height) / 2
    readonly property real topLeft: Math.min(root.largest, root.uniform ? root.radius : root.corners.topLeft ?? 0)
    readonly property real topRight: Math.min(root.largest, root.uniform ? root.radius : root.corners.topRight ?? 0)
    readonly property real bottomLeft: Math.min(root.largest, root.uniform ? root.radius : root.corners.bottomLeft ?? 0)
    readonly property real bottomRight: Math.min(root.largest, root.uniform ? root.radius : root.corners.bottomRight ?? 0)

    Rectangle {
        objectName: "cardShapeRectangle"
        anchors.fill: parent
        visible: root.uniform
        radius: root.radius
        color: root.color
        border.width: root.borderWidth
        border.color: root.borderColor
    }

    // Made only for mixed corners: nearly every card has one radius, and a path per card (twice, with the
    // outline) would cost more than the rest of the card.
    Loader {
        anchors.fill: parent
        active: !root.uniform
        sourceComponent: Shape {
            objectName: "cardShapePath"
            antialiasing: true
            ShapePath {
                fillColor: root.color
                strokeWidth: root.borderWidth > 0 ? root.borderWidth : -1
                strokeColor: root.borderColor
                startX: root.topLeft
                startY: 0
                PathLine { x: root.width - root.topRight; y: 0 }
                PathArc { x: root.width; y: root.topRight; radiusX: root.topRight; radiusY: root.topRight }
                PathLine { x: root.width; y: root.height - root.bottomRight }
                PathArc { x: root.width - root.bottomRight; y: root.height; radiusX: root.bottomRight; radiusY: root.bottomRight }
                PathLine { x: root.bottomLeft; y: root.height }
                PathArc { x: 0; y: root.height - root.bottomLeft; radiusX: root.bottomLeft; radiusY: root.bottomLeft }
                PathLine { x: 0; y: root.topLeft }
                PathArc { x: root.topLeft; y: 0; radiusX: root.topLeft; radiusY: root.topLeft }
            }
        }
    }
}
