import QtQuick
import Movara.QuestionnairePage

// The routed entry of the personal-program questionnaire: the pager of the flow that the edition runs.
// The page holds the flow, so that the flow lives exactly as long as the route.
Item {
    id: root
    required property QtObject flow

    objectName: "questionnairePage"

    ProgramQuestionnairePageRework {
        anchors.fill: parent
        pager: root.flow.pager
    }
}
