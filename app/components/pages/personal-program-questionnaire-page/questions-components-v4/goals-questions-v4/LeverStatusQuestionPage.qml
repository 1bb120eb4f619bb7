import QtQuick
import Movara.Shared
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// A lever's one level question in the older layout: "Select to continue" until it is answered, and an
// answer moves on by itself.
SingleQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property bool showBottomNavigation: true
    property string skill

    objectName: "leverStatusQuestionPage"
    showContinueButton: page.showBottomNavigation
    nextAction: page.canContinue ? () => page.goNext() : null

    SkillStatusQuestionsState {
        id: page
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
        skill: root.skill
    }

    SkillStatusQuestionList {
        y: Theme.spacing.xl
        x: Theme.spacing.l
        width: parent.width - 2 * Theme.spacing.l
        questions: page.questionModel
        answerAction: (key, index) => page.answer(key, index)
    }
}
