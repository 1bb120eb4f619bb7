import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.WorkoutPage

// The narrow layout: the overview fills the page with the floating controls over it; choosing an exercise,
// or the first press of play, opens the exercise pager on a route of its own.
Page {
    id: root
    required property WorkoutPageViewModel model
    /// The host opens the pager route at this page.
    signal openPager(int page)

    objectName: "workoutPortraitLayout"
    background: Rectangle { color: Theme.background00 }

    NoWorkoutStartedWarning {
        visible: !root.model.hasWorkout
        anchors.fill: parent
        onFindWorkout: root.model.overview.findWorkout()
    }

    WorkoutOverviewPage {
        id: overview
        visible: root.model.hasWorkout
        anchors.fill: parent
        model: root.model.overview
        coveredBottom: overviewControlsSlot.item ? overviewControlsSlot.item.coveredHeight : 0
    }

    Loader {
        id: overviewControlsSlot
        anchors.fill: parent
        active: root.model.overviewControls !== null
        // The panel anchors itself to the bottom of the item it sits in.
        sourceComponent: Item {
            readonly property real coveredHeight: overviewControls.coveredHeight
            WorkoutControlsFloating {
                id: overviewControls
                objectName: "overviewControls"
                model: root.model.overviewControls
                showTopPanel: false
                blurBackground: true
                blurSource: overview
            }
        }
    }

    Connections {
        target: root.model
        function onPageOpenRequested(page) { root.openPager(page) }
    }
    Connections {
        target: root.model.overviewControls
        function onFirstPlay() { root.model.openCurrentExercise() }
    }
}
