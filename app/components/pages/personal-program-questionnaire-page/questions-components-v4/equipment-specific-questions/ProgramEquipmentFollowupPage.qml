import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.EquipmentSelectionPage
import Movara.PersonalProgramQuestionnairePage

// The questions after the equipment preset: the categories of the chosen kind of place, or the household
// items, then "View All Equipment Options", which shows the full picker over the page. Continue is always
// offered.
Item {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId
    property bool showBottomNavigation: true

    objectName: "programEquipmentFollowupPage"

    ProgramEquipmentFollowupPageState {
        id: page
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
    }

    QuestionnaireQuestionPage {
        id: questions
        readonly property real innerWidth: width > 0 ? Math.min(width, 600) - 2 * Theme.spacing.l : 0
        anchors.fill: parent
        visible: page.allEquipment === null
        showContinueButton: page.showBottomNavigation
        continueAction: page.canContinue ? () => page.handleAnswer() : null

        Label {
            objectName: "noEquipmentTitle"
            visible: page.questionSet === ProgramEquipmentFollowupPageState.Household
            width: parent.width - parent.leftPadding - parent.rightPadding
            padding: 8
            text: Texts.questionnaire.equipment.noEquipment.title
            font: Theme.titleMedium.font
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Repeater {
            objectName: "householdQuestions"
            model: page.householdQuestions
            HouseholdItemQuestion {
                required property var modelData
                required property int index
                objectName: "householdQuestion" + index
                width: parent.width - parent.leftPadding - parent.rightPadding
                question: modelData
                options: page.options
                changeAction: (option) => page.answerHouseholdQuestion(index, option)
            }
        }
        Repeater {
            model: page.categories
            EquipmentCategorieSelection {
                required property var modelData
                required property int index
                objectName: "followupCategorie" + index
                width: parent.width - parent.leftPadding - parent.rightPadding
                card: modelData
                onEquipmentChanged: (name) => page.onEquipmentChanged(name)
            }
        }
        Label {
            width: parent.width - parent.leftPadding - parent.rightPadding
            topPadding: 16
            text: Texts.questionnaire.equipment.equipmentSelection.manualSelection
            font: Theme.titleMedium.font
            color: Theme.textAlpha
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        KitFilledButton {
            objectName: "viewAllEquipmentOptions"
            anchors.horizontalCenter: parent.horizontalCenter
            tonal: true
            text: Texts.questionnaire.equipment.viewAllEquipmentOptions
            onClicked: page.viewAllEquipmentOptions()
        }
    }
    Loader {
        objectName: "allEquipment"
        anchors.fill: parent
        active: page.allEquipment !== null
        sourceComponent: EquipmentSelectionPage { model: page.allEquipment }
    }
}
