import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// Which of the program's phases are included; a tap switches a phase, and the page is left by its app bar.
QuestionnaireQuestionPage {
    id: root
    required property PhaseSelectionPageState model

    objectName: "phaseSelectionPage"
    showContinueButton: root.model.showBottomNavigation
    continueAction: null

    QuestionnaireItemSelectionInput {
        objectName: "phaseSelection"
        width: parent.width - parent.leftPadding - parent.rightPadding
        title: Texts.questionnaire.phases.selectionTitle
        options: root.model.options
        selectedKeys: root.model.selectedKeys
        cornerRadius: 20
        changeAction: (key) => root.model.selectPhase(key)
    }
}
