import QtQuick
import Movara.Texts
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.TolvernQuestionnaire

// The gender question in the fixed layout: a choice stores its number and moves straight on; Continue
// shows whenever the flow gave a next move, with or without a choice.
SingleQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property bool showBottomNavigation: true

    objectName: "genderSelection"
    scrollable: false
    showContinueButton: page.showBottomNavigation
    nextAction: page.hasNext ? () => page.next() : null

    GenderSelectionState {
        id: page
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
    }

    QuestionnaireRadioButtonInput {
        objectName: "genderInput"
        y: 32
        x: 16
        width: parent.width - 32
        title: Texts.questionnaire.userData.genderQuestion
        options: [Texts.questionnaire.userData.male, Texts.questionnaire.userData.female,
                  Texts.questionnaire.userData.other]
        selectedIndex: page.selectedIndex
        changeAction: (index) => page.choose(index)
    }
}
