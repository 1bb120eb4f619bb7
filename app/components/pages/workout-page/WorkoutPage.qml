import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.WorkoutPage

// The screen of the running workout: the narrow or the wide layout by the window's width (the page fills the
// window), and above both the exercise pager routes that the narrow layout opens, which stay open when a
// resize swaps the layouts.
Page {
    id: root
    required property WorkoutPageViewModel model

    objectName: "workoutPage"
    background: Rectangle { color: Theme.background00 }

    // Opened without a workout (its link, a stack restored without one): the page says so and, having nothing
    // else to offer, leads to the workouts as the workout's other pages do.
    Column {
        visible: !root.model.hasWorkout
        anchors.centerIn: parent
        spacing: 16
        Text {
            objectName: "workoutError"
            anchors.horizontalCenter: parent.horizontalCenter
            // A fixed text in every language.
            text: Texts.workout.workoutOverview.errorOccurred
            font: Theme.bodyMedium.font
            color: Theme.text
        }
        KitFilledButton {
            objectName: "findWorkout"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.workout.workoutOverview.findWorkout
            onClicked: root.model.overview.findWorkout()
        }
    }

    Loader {
        id: layout
        objectName: "workoutLayout"
        anchors.fill: parent
        active: root.model.hasWorkout
        // A new layout starts from its own first state.
        sourceComponent: root.model.isSmallScreen(root.width) ? portrait : landscape
    }

    Component {
        id: portrait
        WorkoutPortraitLayoutPage {
            model: root.model
            onOpenPager: page => pagerRoutes.push(pagerRoute, { playerIndex: page })
        }
    }
    Component {
        id: landscape
        WorkoutLandscapeLayoutPage { model: root.model }
    }

    StackView {
        id: pagerRoutes
        objectName: "pagerRoutes"
        anchors.fill: parent
        visible: depth > 0
    }
    Component {
        id: pagerRoute
        WorkoutExercisePlayerPageView {
            model: root.model
            // A stack view keeps its last page on pop.
            onBack: pagerRoutes.depth > 1 ? pagerRoutes.pop() : pagerRoutes.clear()
        }
    }
}
