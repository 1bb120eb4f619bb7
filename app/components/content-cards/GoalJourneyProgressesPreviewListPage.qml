import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.ContentCards

// "Exercise Progress": a preview card for every journey of a schedule that has steps, goal journeys first.
Rectangle {
    id: root
    // The schedule's journeys in their stored order; absent gives an empty page.
    property var journeys: []

    color: Theme.background00

    GoalJourneyProgressesListViewModel {
        id: vm
        journeys: root.journeys ? root.journeys : []
    }

    ResponsiveAppBar {
        id: appBar
        objectName: "exerciseProgressBar"
        width: parent.width
        title: Texts.program.goalJourneyPreview.exerciseProgress
        keepsTitleBar: true
    }

    ListView {
        objectName: "journeyList"
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: Math.min(parent.width, 900)
        anchors.horizontalCenter: parent.horizontalCenter
        clip: true
        spacing: 16
        topMargin: 16
        model: vm.shown
        delegate: GoalJourneyPreview {
            required property var modelData
            x: 16
            width: ListView.view.width - 32
            journey: modelData
        }
        footer: Item { width: 1; height: 100 }
    }
}
