import QtQuick
import Movara.Texts
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.TolvernQuestionnaire

// The joints that need care; may be left empty.
QuestionnaireQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId
    property bool showBottomNavigation: true

    objectName: "mobilityProgramConditionsSelection"
    showContinueButton: page.showBottomNavigation
    continueAction: page.canContinue ? () => page.handleAnswer() : null

    MobilityProgramConditionsSelectionState {
        id: page
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
    }

    QuestionnaireItemSelectionInput {
        objectName: "jointConditionInput"
        width: parent.width - parent.leftPadding - parent.rightPadding
        title: Texts.questionnaire.goals.mobilityJointAbilities.selectionTitle
        description: Texts.questionnaire.goals.mobilityJointAbilities.selectionSubtitle
        cornerRadius: 20
        options: page.options
        selectedKeys: page.selectedKeys
        changeAction: (key) => page.selectValue(key)
    }
}
