import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.WorkoutPage

// "Add Set": appends a set (both sides of a one-sided exercise) without moving to it.
Row {
    id: root
    required property ExercisePlayerPageViewModel model

    layoutDirection: Qt.RightToLeft
    Item { width: 16; height: 1 }
    Button {
        objectName: "addSet"
        flat: true
        icon.name: "add"
        text: Texts.workout.addSet
        Material.foreground: Theme.primaryAccent
        onClicked: root.model.addSet()
    }
}
