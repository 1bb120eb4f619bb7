import QtQuick
import QtQuick.Shapes
import Movara.Shared

// The round day marker of calendars and week rows: filled when the day is done, outlined for today and the
// selected day, its label faded outside the range shown.
Rectangle {
    id: root
    required property string label
    property bool isFilled: false
    property bool isToday: false
    property bool isSelected: false
    property bool isOutsideRange: false
    property bool showCheck: false
    property real size: 36
    // The label's size; undefined is 0.45 of the diameter.
    property var fontSize: undefined

    readonly property dayCircleLook look: KitRules.dayCircle(root.isFilled, root.isToday, root.isSelected,
                                                             root.isOutsideRange, root.showCheck, root.size,
                                                             root.fontSize, Theme.primaryAccent, Theme.primaryText,
                                                             Theme.colorForBackground(Theme.primaryAccent),
                                                             Theme.useFlatColors)

    width: root.size
    height: root.size
    radius: root.size / 2
    color: root.look.filled && !root.look.gradient ? Theme.primaryAccent : "transparent"
    border.width: root.look.borderWidth
    border.color: root.look.borderColor

    // The toolkit's rectangle knows only straight gradients; the diagonal one is a filled circle path.
    Shape {
        objectName: "dayGradient"
        anchors.fill: parent
        visible: root.look.gradient
        antialiasing: true
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 0; x2: root.size; y2: root.size
                GradientStop { position: 0; color: Theme.primaryAccent }
                GradientStop { position: 1; color: Qt.alpha(Theme.primaryAccent, 0.8) }
            }
            startX: root.size / 2
            startY: 0
            PathArc { x: root.size / 2; y: root.size; radiusX: root.size / 2; radiusY: root.size / 2 }
            PathArc { x: root.size / 2; y: 0; radiusX: root.size / 2; radiusY: root.size / 2 }
        }
    }
    // A selected done day keeps its white ring above the gradient.
    Rectangle {
        anchors.fill: parent
        visible: root.look.gradient && root.look.borderWidth > 0
        radius: root.radius
        color: "transparent"
        border.width: root.look.borderWidth
        border.color: root.look.borderColor
    }

    MaterialIcon {
        objectName: "dayCheck"
        anchors.centerIn: parent
        visible: root.look.showsCheck
        name: "check"
        size: root.look.checkSize
        color: root.look.checkColor
    }
    Text {
        objectName: "dayLabel"
        anchors.centerIn: parent
        visible: !root.look.showsCheck
        text: root.label
        font.family: Theme.bodyMedium.font.family
        font.pixelSize: root.look.labelPixelSize
        font.weight: root.look.labelBold ? Font.Bold : Font.Medium
        lineHeight: 1.0
        color: root.look.labelColor
    }
}
