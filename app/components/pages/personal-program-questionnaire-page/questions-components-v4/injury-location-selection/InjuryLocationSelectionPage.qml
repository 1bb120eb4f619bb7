import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// Which movements hurt or should be avoided: the disclaimer, then the sixteen movements as a multiple
// choice. Nothing ticked is an answer too, so Continue is always offered.
QuestionnaireQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId
    property bool showBottomNavigation: true

    objectName: "injuryLocationSelectionPage"
    showContinueButton: page.showBottomNavigation
    continueAction: page.canContinue ? () => page.handleAnswer() : null

    InjuryLocationSelectionPageState {
        id: page
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
    }

    Rectangle {
        objectName: "injuryDisclaimer"
        width: parent.width - parent.leftPadding - parent.rightPadding
        height: disclaimer.implicitHeight + 2 * Theme.spacing.m
        radius: Theme.shapes.input
        color: Theme.foreground
        Row {
            id: disclaimer
            x: Theme.spacing.m
            y: Theme.spacing.m
            width: parent.width - 2 * Theme.spacing.m
            spacing: 8
            MaterialIcon {
                name: "info_outline"
                size: 20
                color: Theme.textAlpha
            }
            Label {
                width: parent.width - 28
                text: Texts.questionnaire.goals.injuryLocations.disclaimer
                font: Theme.bodySmall.font
                color: Theme.textAlpha
                wrapMode: Text.Wrap
            }
        }
    }
    QuestionnaireItemSelectionInput {
        objectName: "injurySelection"
        width: parent.width - parent.leftPadding - parent.rightPadding
        title: Texts.questionnaire.goals.injuryLocations.selectionTitle
        description: Texts.questionnaire.goals.injuryLocations.selectionSubtitle
        options: page.options
        selectedKeys: page.selectedKeys
        cornerRadius: 20
        changeAction: (key) => page.selectValue(key)
    }
}
