import QtQuick
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// One calisthenics skill's level questions. An answer moves on by itself unless its "Yes" opens the next
// question here; Continue is always offered and goes straight on.
QuestionnaireQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId
    property bool showBottomNavigation: true
    property string skill

    objectName: "skillStatusQuestionsPage"
    showContinueButton: page.showBottomNavigation
    continueAction: page.canContinue ? () => page.goNext() : null

    SkillStatusQuestionsState {
        id: page
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
        skill: root.skill
    }

    SkillStatusQuestionList {
        width: parent.width - parent.leftPadding - parent.rightPadding
        questions: page.questionModel
        answerAction: (key, index) => page.answer(key, index)
    }
}
