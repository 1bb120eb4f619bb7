import QtQuick
import QtQuick.Controls
import Movara.WorkoutPage

// The pager of a window wider than tall: no swiping, and a controller of its own that the workout player
// does not move, so it keeps showing the exercise that was current when it opened.
Page {
    id: root
    required property WorkoutPageViewModel model
    readonly property alias pageView: playable

    objectName: "horizontalExercisePlayerPageView"
    background: Rectangle { color: "black" }

    NoWorkoutStartedWarning {
        visible: !root.model.hasWorkout
        anchors.fill: parent
        onFindWorkout: root.model.overview.findWorkout()
    }

    PlayableExercisePageView {
        id: playable
        anchors.fill: parent
        visible: root.model.hasWorkout
        pages: root.model.pages
        isHorizontal: true
        interactive: false
    }

    Component.onCompleted: Qt.callLater(() => playable.moveTo(root.model.pages.initialPage(0, true), 0))
}
