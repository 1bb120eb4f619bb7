import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.RoutinePage

// The program adjustments over a sample program, for a look at the page: "page" shows the adjustments,
// "missed" and "philosophy" the two small pages in their frames.
Rectangle {
    id: root
    property string show: "page"
    readonly property ProgramAdjustmentsPreview preview: ProgramAdjustmentsPreview {}

    color: Theme.background00
    width: 1280
    height: 800

    QuestionnaireUpdatePageNew {
        anchors.fill: parent
        visible: root.show === "page"
        model: root.preview.page
    }
    AdjustmentTilePage {
        anchors.fill: parent
        visible: root.show === "missed"
        page: ({ title: Texts.program.programSettingOptions.changeMissedWorkoutBehavior, showAppBar: true, source: "" })
        MissedWorkoutBehaviorPage { anchors.fill: parent; model: root.preview.missedWorkoutPage }
    }
    AdjustmentTilePage {
        anchors.fill: parent
        visible: root.show === "philosophy"
        page: ({ title: Texts.program.trainingPhilosophy.title, showAppBar: true, source: "" })
        TrainingPhilosophyPage { anchors.fill: parent; model: root.preview.philosophyPage }
    }
}
