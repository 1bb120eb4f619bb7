import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// The muscle-group priorities: one slider per group, 100 % unless the user moves it. Optional, so Continue
// is offered from the start.
QuestionnaireQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId
    property bool showBottomNavigation: true

    objectName: "programPhysiqueGoalsPage"
    showContinueButton: page.showBottomNavigation
    continueAction: page.canContinue ? () => page.handleAnswer() : null

    ProgramPhysiqueGoalsPageV4State {
        id: page
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
    }

    Label {
        objectName: "physiqueGoalsTitle"
        width: parent.width - parent.leftPadding - parent.rightPadding
        text: Texts.questionnaire.goals.physiqueGoals.selectionTitle
        font: Theme.titleMedium.font
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    MuscleGroupPrioritySliders {
        width: parent.width - parent.leftPadding - parent.rightPadding
        // Empty until the page has its answers, so that no sliders are made on values it has not read.
        groups: page.questionnaire ? page.groups : []
        female: page.female
        changeAction: (key, value) => page.setPriority(key, value)
    }
    Label {
        objectName: "physiqueGoalsNote"
        width: parent.width - parent.leftPadding - parent.rightPadding
        text: Texts.questionnaire.goals.physiqueGoals.moreDetailed
        font: Theme.bodyMedium.font
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
