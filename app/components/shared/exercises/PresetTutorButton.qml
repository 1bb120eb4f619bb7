import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// Opens the preset page of an exercise's preset.
ToolButton {
    id: root
    required property var exercise
    property ExerciseViewActions actions: null

    objectName: "presetTutorButton"
    contentItem: MaterialIcon { name: "school"; size: Theme.sizes.iconMedium; color: Theme.text }
    onClicked: if (root.actions) root.actions.openTutor(root.exercise)
}
