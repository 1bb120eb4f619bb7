import QtQuick
import Movara.QuestionnairePage
import Movara.WorkoutGeneratorPage

// The page that asks for one generated workout: the pager of the workout questionnaire, started with the
// answers the page chose. The page holds the flow, so that the flow lives exactly as long as the route.
Item {
    id: root
    required property WorkoutGeneratorPageViewModel model
    objectName: "workoutGeneratorPage"

    ProgramQuestionnairePageRework {
        anchors.fill: parent
        pager: root.model.flow.pager
    }
}
