import QtQuick
import Movara.Shared
import Movara.WorkoutPage

// One row per set of the exercise, each growing and shrinking smoothly.
Column {
    id: root
    required property ExercisePlayerPageViewModel model

    Repeater {
        model: root.model.rows
        delegate: ExerciseSetInputs {
            required property var modelData
            width: root.width
            model: modelData
            Behavior on implicitHeight { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
        }
    }
}
