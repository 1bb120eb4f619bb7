import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// Whether to include a nutrition program: the restaurant badge, the question, the explanation, the two
// options (a tap answers and moves on) and, once the body data give one, the body-mass index on its scale.
SingleQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property bool showBottomNavigation: true

    objectName: "includeNutritionProgramOptionPage"
    nextAction: page.canContinue ? () => root.actions.next() : null

    IncludeNutritionProgramOptionPageState {
        id: page
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
    }

    Flickable {
        anchors.fill: parent
        contentHeight: content.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: content
            width: parent.width
            topPadding: 50
            spacing: Theme.spacing.l
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 100
                height: 100
                radius: 50
                color: Theme.primaryAccent
                MaterialIcon {
                    anchors.centerIn: parent
                    name: "restaurant"
                    size: 50
                    color: Theme.colorForBackground(Theme.primaryAccent)
                }
            }
            Label {
                objectName: "nutritionIntro"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(400, content.width - 2 * Theme.spacing.l)
                text: Texts.questionnaire.nutrition.nutritionIntro
                font: Theme.titleLarge.font
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(400, content.width - 2 * Theme.spacing.l)
                text: Texts.questionnaire.nutrition.yesIncludeNutritionProgram
                font: Theme.bodyMedium.font
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            QuestionnaireRadioButtonInput {
                objectName: "includeInput"
                x: Theme.spacing.l
                width: content.width - 2 * Theme.spacing.l
                options: [Texts.questionnaire.nutrition.yesIncludeNutritionProgramOption,
                          Texts.questionnaire.nutrition.noSkipNutritionQuestions]
                selectedIndex: page.selectedIndex
                changeAction: (index) => page.choose(index)
            }
            BMIChartWidget {
                objectName: "bmiChart"
                x: Theme.spacing.l
                width: content.width - 2 * Theme.spacing.l
                visible: page.hasBmi
                bmi: page.bmi
            }
        }
    }
}
