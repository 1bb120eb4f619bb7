import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.WorkoutPage

// A page of the running workout opened while no workout runs.
Page {
    id: root
    required property NoWorkoutStartedPageViewModel model

    objectName: "noWorkoutStartedPage"
    background: Rectangle { color: Theme.background00 }

    NoWorkoutStartedWarning {
        anchors.fill: parent
        onFindWorkout: root.model.findWorkout()
    }
}
