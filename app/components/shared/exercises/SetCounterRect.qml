import QtQuick
import Movara.Shared

// The square that shows an exercise's set count ("3x"), accented for the exercise in play.
Item {
    id: root
    property var count: undefined
    property bool highlighted: false
    property bool large: false
    property string suffix: ""

    readonly property color fill: root.highlighted ? Theme.primaryAccent : Theme.foreground

    implicitWidth: root.large ? 45 : 40
    implicitHeight: root.large ? 45 : 40

    // The box's shadow, 2 right and 3 down, blurred over 7 pixels: painted once and shared, as a live
    // effect compiles its shaders on first use and renders two passes each frame.
    BoxShadow {
        objectName: "setCounterShadow"
        visible: root.highlighted
        x: 2 - blur
        y: 3 - blur
        width: root.width + 2 * blur
        height: root.height + 2 * blur
        blur: 7
        radius: box.radius
        color: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.4)
    }
    Rectangle {
        id: box
        objectName: "setCounterBox"
        anchors.fill: parent
        radius: root.large ? 12 : 10
        color: root.fill

        Text {
            objectName: "setCounterText"
            anchors.centerIn: parent
            text: ExerciseViews.counterText(root.count, root.suffix)
            font.family: Theme.bodyMedium.font.family
            font.weight: Font.Bold
            font.pixelSize: ExerciseViews.counterFontSize(root.count, root.large)
            color: Theme.colorForBackground(root.fill)
        }
    }
}
