import QtQuick
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// The nutrition question page. With excludeQuestionnairePage it is the questions alone, as tall as they
// are, for an editor's own column: no frame and no Continue.
Item {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId
    property bool showBottomNavigation: true
    property bool excludeQuestionnairePage: false

    objectName: "nutritionInputPage"
    implicitHeight: body.item ? body.item.implicitHeight : 0

    NutritionInputPageState {
        id: pageState
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
    }

    Loader {
        id: body
        width: root.width
        height: root.excludeQuestionnairePage ? implicitHeight : root.height
        sourceComponent: root.excludeQuestionnairePage ? block : questionPage
    }

    Component {
        id: block
        NutritionQuestions { page: pageState }
    }
    Component {
        id: questionPage
        QuestionnaireQuestionPage {
            showContinueButton: pageState.showBottomNavigation
            continueAction: pageState.canContinue ? () => pageState.handleAnswer() : null
            NutritionQuestions {
                width: parent.width - parent.leftPadding - parent.rightPadding
                page: pageState
            }
        }
    }
}
