import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// Whether a nutrition plan is wanted; the choice decides whether the nutrition questions follow, and moves
// on at once.
SingleQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property bool showBottomNavigation: true

    objectName: "holmgardNutritionPreview"
    nextAction: null

    HolmgardIncludeChoiceState {
        id: page
        answerPath: "nutrition.include"
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
    }

    Column {
        y: Theme.spacing.xl
        x: Theme.spacing.l
        width: parent.width - 2 * Theme.spacing.l
        spacing: Theme.spacing.l

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 100
            height: 100
            radius: 50
            color: Theme.primaryAccent
        }
        Label {
            width: parent.width
            text: page.nutritionTitle
            font.family: Theme.titleLarge.font.family
            font.pointSize: 18
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Label {
            width: parent.width
            text: page.nutritionNote
            font.family: Theme.titleMedium.font.family
            font.pointSize: 14
            color: Theme.mutedText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        QuestionnaireRadioButtonInput {
            objectName: "holmgardNutritionChoice"
            width: parent.width
            options: page.nutritionOptions
            selectedIndex: page.selectedIndex
            changeAction: (index) => page.choose(index)
        }
    }
}
