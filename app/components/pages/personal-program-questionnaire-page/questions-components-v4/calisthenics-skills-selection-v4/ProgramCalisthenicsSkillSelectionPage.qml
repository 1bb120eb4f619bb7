import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.CalisthenicsSkillsSelection

// The calisthenics skills question with its advice box, which floats 90 above the bottom edge over the cards
// and follows every tap. Nothing chosen is an answer too.
Item {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId
    property bool showBottomNavigation: true

    objectName: "programCalisthenicsSkillSelectionPage"

    ProgramCalisthenicsSkillSelectionState {
        id: page
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
    }

    QuestionnaireQuestionPage {
        anchors.fill: parent
        showContinueButton: page.showBottomNavigation
        continueAction: page.canContinue ? () => page.handleAnswer() : null

        Column {
            width: parent.width - parent.leftPadding - parent.rightPadding
            spacing: 16
            Label {
                objectName: "skillQuestion"
                width: parent.width
                text: Texts.questionnaire.goals.calisthenics.selectionTitle
                font: Theme.titleMedium.font
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            ProgramCalisthenicsSkillSelection {
                width: parent.width
                page: page
            }
        }
    }

    MyCard {
        objectName: "skillWarning"
        visible: page.hasWarning
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        anchors.bottomMargin: 90 + 8
        height: warnings.implicitHeight + 16
        color: Theme.foreground

        content: Column {
            id: warnings
            x: 16
            y: 8
            width: parent.width - 32
            Row {
                objectName: "barAndRingWarning"
                visible: page.barAndRingMuscleUpWarning
                width: parent.width
                spacing: 8
                MaterialIcon { name: "info_outline"; size: 18; color: Theme.text }
                Label {
                    width: parent.width - 26
                    text: Texts.questionnaire.goals.calisthenics.barAndRingMuscleUpWarning
                    color: Theme.text
                    font.pixelSize: 15
                    wrapMode: Text.Wrap
                }
            }
            Item {
                objectName: "warningDivider"
                visible: page.barAndRingMuscleUpWarning && page.manySkillsWarning
                width: parent.width
                height: 8
            }
            Row {
                objectName: "manySkillsWarning"
                visible: page.manySkillsWarning
                width: parent.width
                spacing: 8
                MaterialIcon { name: "info_outline"; size: 18; color: Theme.text }
                Label {
                    width: parent.width - 26
                    text: Texts.questionnaire.goals.calisthenics.multipleSkills
                    color: Theme.text
                    font.pixelSize: 15
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
