import QtQuick
import QtQuick.Shapes

// A soft elliptical glow of one colour, fading from its centre to nothing at its edge.
Shape {
    id: root
    property color color: "white"
    property real centerAlpha: 0.5
    property real middleAlpha: 0.15

    ShapePath {
        strokeColor: "transparent"
        fillGradient: RadialGradient {
            centerX: root.width / 2
            centerY: root.height / 2
            centerRadius: Math.max(root.width, root.height) / 2
            focalX: centerX
            focalY: centerY
            GradientStop { position: 0; color: Qt.rgba(root.color.r, root.color.g, root.color.b, root.centerAlpha) }
            GradientStop { position: 0.5; color: Qt.rgba(root.color.r, root.color.g, root.color.b, root.middleAlpha) }
            GradientStop { position: 1; color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0) }
        }
        PathAngleArc {
            centerX: root.width / 2
            centerY: root.height / 2
            radiusX: root.width / 2
            radiusY: root.height / 2
            startAngle: 0
            sweepAngle: 360
        }
    }
}
