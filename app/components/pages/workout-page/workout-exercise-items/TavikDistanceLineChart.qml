import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.WorkoutPage

// The current set's distance over the last ten seconds, in centimetres.
TavikConnectionStates {
    id: root

    TavikEmptyState {
        objectName: "distanceChartEmpty"
        anchors.centerIn: parent
        visible: root.model.distanceState === "empty"
        iconName: "fitness_center"
        text: Texts.workout.tavik.startExercisingToSeeChart
    }
    TavikEmptyState {
        objectName: "distanceChartWaiting"
        anchors.centerIn: parent
        visible: root.model.distanceState === "waiting"
        text: Texts.workout.tavik.waitingForData
    }
    TavikDistanceChartItem {
        objectName: "distanceChart"
        anchors.fill: parent
        visible: root.model.distanceState === "chart"
        source: root.model
        accent: Theme.primaryAccent
        accentLight: Theme.primaryAccentLight
        secondaryAccent: Theme.secondaryAccent
        textColor: Theme.text
        textAlpha: Theme.textAlpha
        foreground: Theme.foreground
    }
}
