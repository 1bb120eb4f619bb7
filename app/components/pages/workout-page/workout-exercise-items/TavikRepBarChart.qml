import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.WorkoutPage

// The rep-timing bars of the current set, repainted on every frame while shown.
TavikConnectionStates {
    id: root

    TavikEmptyState {
        objectName: "repBarChartEmpty"
        anchors.centerIn: parent
        visible: !root.model.showsBars
        iconName: "bar_chart"
        text: Texts.workout.tavik.startExercising
    }
    TavikRepBarChartItem {
        id: bars
        objectName: "repBarChart"
        anchors.fill: parent
        visible: root.model.showsBars
        source: root.model
        accent: Theme.primaryAccent
        accentLight: Theme.primaryAccentLight
        secondaryAccent: Theme.secondaryAccent
        textColor: Theme.text
        textAlpha: Theme.textAlpha
        foreground: Theme.foreground
    }
    FrameAnimation {
        running: bars.visible && root.visible
        onTriggered: bars.frame(Date.now())
    }
}
