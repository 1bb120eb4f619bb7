import QtQuick
import QtQuick.Shapes
import Movara.Shared

// One part of the bracket around a superset's members, drawn in the foreground colour: the open top, the
// arrows between two members, or the closed bottom.
Item {
    id: root
    /// "top", "arrows" or "bottom".
    property string edge: "top"

    objectName: "supersetBracket_" + root.edge
    implicitHeight: root.edge === "top" ? 8 : 16

    Shape {
        anchors.fill: parent
        // The top and the bottom: a line across with its ends turned towards the members.
        ShapePath {
            strokeColor: root.edge === "arrows" ? "transparent" : Theme.foreground
            strokeWidth: 2
            fillColor: "transparent"
            startX: 24; startY: root.edge === "top" ? root.height : 0
            PathLine { x: 24; y: root.edge === "top" ? 2 : root.height - 2 }
            PathLine { x: root.width - 24; y: root.edge === "top" ? 2 : root.height - 2 }
            PathLine { x: root.width - 24; y: root.edge === "top" ? root.height : 0 }
        }
        ShapePath {
            strokeColor: root.edge === "arrows" ? Theme.foreground : "transparent"
            strokeWidth: 2
            startX: 24; startY: 0
            PathLine { x: 24; y: root.height }
        }
        // Between two members, a short arrow down at either side.
        ShapePath {
            strokeColor: root.edge === "arrows" ? Theme.foreground : "transparent"
            strokeWidth: 2
            fillColor: "transparent"
            startX: 18; startY: root.height - 6
            PathLine { x: 24; y: root.height }
            PathLine { x: 30; y: root.height - 6 }
        }
        ShapePath {
            strokeColor: root.edge === "arrows" ? Theme.foreground : "transparent"
            strokeWidth: 2
            fillColor: "transparent"
            startX: root.width - 30; startY: 6
            PathLine { x: root.width - 24; y: 0 }
            PathLine { x: root.width - 18; y: 6 }
        }
        ShapePath {
            strokeColor: root.edge === "arrows" ? Theme.foreground : "transparent"
            strokeWidth: 2
            startX: root.width - 24; startY: 0
            PathLine { x: root.width - 24; y: root.height }
        }
    }
}
