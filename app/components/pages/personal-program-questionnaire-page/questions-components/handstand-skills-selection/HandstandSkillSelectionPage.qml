import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// The handstand skills question: the skill cards in their four groups. Only the skills that can be chosen
// take a tap; continue is always offered, also with nothing chosen.
QuestionnaireQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId
    property bool showBottomNavigation: true

    objectName: "handstandSkillSelectionPage"
    showContinueButton: page.showBottomNavigation
    continueAction: page.canContinue ? () => page.handleAnswer() : null

    HandstandSkillSelectionPageState {
        id: page
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
    }

    Column {
        width: parent.width - parent.leftPadding - parent.rightPadding
        Label {
            objectName: "handstandSkillsTitle"
            width: parent.width
            text: Texts.questionnaire.brisade.skillsSelection.title
            font.family: Theme.titleMedium.font.family
            font.weight: Theme.titleMedium.font.weight
            font.pixelSize: 18
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Item { width: 1; height: 16 }
        Repeater {
            model: page.options
            delegate: Column {
                id: group
                required property var modelData
                required property int index
                objectName: "skillGroup" + index
                width: parent.width
                Label {
                    objectName: "skillGroupTitle"
                    leftPadding: 16
                    bottomPadding: 8
                    text: group.modelData.title
                    font: Theme.labelLarge.font
                    color: Theme.text
                }
                Repeater {
                    model: group.modelData.skills
                    delegate: Item {
                        id: cardSlot
                        required property var modelData
                        width: group.width
                        height: card.height + 8
                        HandstandSkillOptionItem {
                            id: card
                            objectName: "handstandSkill_" + cardSlot.modelData.key
                            width: parent.width
                            option: cardSlot.modelData
                            selectedKeys: page.selectedKeys
                            onTap: key => page.tapSkill(key)
                        }
                    }
                }
            }
        }
    }
}
