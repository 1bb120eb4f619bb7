import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.ContentCards

// The first goal journeys of a program, goal journeys first, and the way to all of them when there are more.
Column {
    id: root
    objectName: "goalJourneyList"
    // The program's journeys in their stored order.
    required property var journeys

    spacing: 8

    GoalJourneyListViewModel {
        id: vm
        journeys: root.journeys
    }

    Repeater {
        objectName: "journeyPreviews"
        model: vm.shown
        delegate: GoalJourneyPreview {
            required property var modelData
            width: root.width
            journey: modelData
        }
    }
    KitFilledButton {
        objectName: "allJourneysButton"
        visible: vm.showsAll
        x: 8
        width: root.width - 16
        tonal: true
        text: Texts.program.goalJourneyPreview.seeProgressForAllExercises
        onClicked: vm.openAll()
    }
}
