import QtQuick
import QtQuick.Shapes

// A determinate circular indicator 48 across with a stroke of 3, filling clockwise from the top.
Item {
    id: root
    required property real value
    required property color ringColor
    required property color trackColor
    implicitWidth: 48
    implicitHeight: 48

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: root.trackColor
            strokeWidth: 3
            fillColor: "transparent"
            PathAngleArc { centerX: 24; centerY: 24; radiusX: 22.5; radiusY: 22.5; startAngle: 0; sweepAngle: 360 }
        }
        ShapePath {
            strokeColor: root.ringColor
            strokeWidth: 3
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap
            PathAngleArc { centerX: 24; centerY: 24; radiusX: 22.5; radiusY: 22.5; startAngle: -90; sweepAngle: 360 * root.value }
        }
    }
}
