import QtQuick
import QtQuick.Shapes

// The narrow landing page's backdrop: a diagonal gradient under two soft glows.
Item {
    id: backdrop
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: "transparent"
            fillGradient: LinearGradient {
                x1: 0
                y1: 0
                x2: backdrop.width
                y2: backdrop.height
                GradientStop { position: 0; color: "#0F0A1A" }
                GradientStop { position: 0.4; color: "#0A0E2A" }
                GradientStop { position: 1; color: "#0A0A12" }
            }
            startX: 0
            startY: 0
            PathLine { x: backdrop.width; y: 0 }
            PathLine { x: backdrop.width; y: backdrop.height }
            PathLine { x: 0; y: backdrop.height }
            PathLine { x: 0; y: 0 }
        }
    }
    Glow {
        x: parent.width - width + 100
        y: -120
        width: 800
        height: 900
        color: "#4F46E5"
    }
    Glow {
        x: -100
        y: parent.height * 0.3
        width: 950
        height: 850
        color: "#3B82F6"
        centerAlpha: 0.35
        middleAlpha: 0.08
    }
}
