import QtQuick
import Movara.Shared
import Movara.PersonalProgramQuestionnairePage
import Movara.Blocs
import Movara.QuestionnairePage

// The demo questionnaire in a window of its own, with its dialogs above it.
Item {
    id: root
    property alias pageSet: flow.pageSet
    property alias startAnswers: flow.startAnswers
    property alias startPage: flow.startPage
    readonly property ProgramQuestionnairePageState pager: flow.pager
    readonly property QuestionnaireAnswerMap answers: flow.answers

    objectName: "questionnaireDemoFlow"

    QuestionnaireDemoFlow {
        id: flow
    }
    ProgramQuestionnairePageRework {
        anchors.fill: parent
        pager: flow.pager
    }
    DialogLayer {
        anchors.fill: parent
        stack: flow.dialogs
    }
}
