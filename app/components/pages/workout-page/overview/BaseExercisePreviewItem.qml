import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.WorkoutPage

// A base exercise in the overview: its header with the set count, the preset's tutor and, for an optional
// exercise, the include switch; lit while it is the current exercise.
Rectangle {
    id: root
    required property ExercisePlayerPreviewViewModel tile

    objectName: "baseExercisePreview"
    implicitHeight: header.implicitHeight + 24
    color: root.tile.fill === "background05" ? Theme.background05
         : root.tile.fill === "primaryAccent" ? Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.3)
         : "transparent"

    MouseArea {
        objectName: "previewTap"
        anchors.fill: parent
        onClicked: root.tile.tap()
    }
    ExerciseCardHeader {
        id: header
        x: 12
        y: 12
        width: root.width - 24
        insets: 0
        counterLayout: true
        exercise: root.tile.exercise
        setCount: root.tile.setCount
        highlighted: root.tile.isCurrent
        inverseForegroundColor: root.tile.isCurrent
        actions: Component {
            Row {
                spacing: 4
                RoundButton {
                    objectName: "includeToggle"
                    visible: root.tile.isOptional
                    flat: !root.tile.isIncluded
                    Material.background: root.tile.isIncluded ? Theme.primaryAccent : "transparent"
                    contentItem: MaterialIcon { name: root.tile.isIncluded ? "check" : "add"; size: 20; color: Theme.text }
                    onClicked: root.tile.toggleIncluded()
                }
            }
        }
    }
}
