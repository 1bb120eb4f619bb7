import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.PersonalProgramQuestionnairePage

// One muscle group's priority: a pill track filled up to the value (0 to 150 %), the group's figures, its
// label and the per cent. Dragging or tapping sets the value where the pointer is; a tap on the figures
// opens them full screen instead. `changeAction` receives every new value.
Item {
    id: root
    property real initialValue: 1.0
    property string label
    property var muscles: []
    property var female: undefined
    property var changeAction: null

    readonly property real value: slider.value
    readonly property color ink: slider.labelOnFill ? Theme.colorForBackground(Theme.primaryAccent)
                                                    : Theme.colorForBackground(Theme.foreground)

    objectName: "muscleGroupPrioritySlider"
    implicitWidth: 500
    implicitHeight: 70

    MuscleGroupPrioritySliderState {
        id: slider
        initialValue: root.initialValue
        onValueEdited: (value) => root.changeAction(value)
        onFigureTapped: icon.openFullscreen()
    }

    MuscleGroupPrioritySliderTrack {
        objectName: "sliderTrack"
        anchors.fill: parent
        value: slider.value
        fillColor: Theme.primaryAccent
        trackColor: Theme.foreground
    }

    Row {
        anchors.fill: parent
        MuscleGroupIcon {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            muscles: root.muscles
            female: root.female
        }
        Label {
            objectName: "sliderLabel"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, root.width - icon.width - percent.width - 24 - 8)
            leftPadding: 8
            text: root.label
            color: root.ink
            font: Theme.titleMedium.font
            elide: Text.ElideRight
        }
        Label {
            id: percent
            objectName: "sliderPercent"
            anchors.verticalCenter: parent.verticalCenter
            text: slider.percentText
            color: root.ink
            font.family: Theme.titleMedium.font.family
            font.pixelSize: Theme.titleMedium.font.pixelSize
            font.bold: true
        }
    }

    MouseArea {
        objectName: "sliderTouch"
        anchors.fill: parent
        preventStealing: true
        onPressed: (mouse) => slider.press(mouse.x, mouse.x < icon.x + icon.width)
        onPositionChanged: (mouse) => slider.move(mouse.x, root.width)
        onReleased: (mouse) => slider.release(mouse.x, root.width)
        onCanceled: slider.cancel()
    }
}
