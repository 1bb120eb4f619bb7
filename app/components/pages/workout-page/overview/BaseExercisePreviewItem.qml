import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.WorkoutPage

// A base exercise in the overview: its header with the set count, the preset's tutor and, for an optional
// exercise, the include switch; lit while it is the current exercise. A long press holds its row for moving.
Rectangle {
    id: root
    required property ExercisePlayerPreviewViewModel tile
    property RowReorder reorder: null

    objectName: "baseExercisePreview"
    implicitHeight: header.implicitHeight + 24
    color: root.tile.fill === "background05" ? Theme.background05
         : root.tile.fill === "primaryAccent" ? Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.3)
         : "transparent"

    // A handler, not a mouse area: the row under the tile must still see the press to be swiped.
    TapHandler {
        onTapped: root.tile.tap()
        onLongPressed: if (root.reorder) root.reorder.held = true
        onPressedChanged: if (!pressed && root.reorder) root.reorder.released()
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
                PresetTutorButton {
                    visible: root.tile.hasTutor
                    exercise: root.tile.exercise
                    onClicked: root.tile.openTutor()
                }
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
