import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.TolvernQuestionnaire

// How much each area is stretched and mobilised: one slider per area. Optional, so Continue is offered from
// the start.
QuestionnaireQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId
    property bool showBottomNavigation: true

    objectName: "mobilityProgramMuscleGroupSelectionPage"
    showContinueButton: page.showBottomNavigation
    continueAction: page.canContinue ? () => page.handleAnswer() : null

    MobilityProgramMuscleGroupSelectionState {
        id: page
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
    }

    Label {
        objectName: "mobilityAreasTitle"
        width: parent.width - parent.leftPadding - parent.rightPadding
        text: Texts.questionnaire.goals.mobilityAreas.selectionTitle
        font: Theme.titleMedium.font
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    MobilityProgramMuscleGroupSelection {
        width: parent.width - parent.leftPadding - parent.rightPadding
        page: page
    }
}
