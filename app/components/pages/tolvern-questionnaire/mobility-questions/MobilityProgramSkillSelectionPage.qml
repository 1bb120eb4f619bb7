import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.TolvernQuestionnaire

// The mobility skills question; may be left empty.
QuestionnaireQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId
    property bool showBottomNavigation: true

    objectName: "mobilityProgramSkillSelectionPage"
    showContinueButton: page.showBottomNavigation
    continueAction: page.canContinue ? () => page.handleAnswer() : null

    MobilityProgramSkillSelectionState {
        id: page
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
    }

    Column {
        width: parent.width - parent.leftPadding - parent.rightPadding
        spacing: Theme.spacing.m
        Label {
            width: parent.width
            text: Texts.questionnaire.goals.mobility.selectMobilitySkills
            font: Theme.titleMedium.font
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Label {
            width: parent.width
            text: Texts.questionnaire.goals.mobility.selectMobilitySkillsSubtitle
            font: Theme.bodyMedium.font
            color: Theme.mutedText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        MobilityProgramSkillSelection {
            width: parent.width
            page: page
        }
    }
}
