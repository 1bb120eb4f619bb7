import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// How far the user is with the handstand: three level questions, and two follow-ups that "Yes" answers
// open. Continue, once the three are answered, goes straight on.
QuestionnaireQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId
    property bool showBottomNavigation: true

    objectName: "programHandstandStatusPage"
    showContinueButton: page.showBottomNavigation
    continueAction: page.canContinue ? () => page.goNext() : null

    ProgramHandstandStatusPageState {
        id: page
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
    }

    CustomSplitNote {
        objectName: "handstandCustomSplitNote"
        visible: page.hasCustomSplit
        width: parent.width - parent.leftPadding - parent.rightPadding
        text: Texts.questionnaire.goals.handstand.overrittenByCustomSplit
        font: Theme.titleSmall.font
    }
    SkillStatusQuestionList {
        width: parent.width - parent.leftPadding - parent.rightPadding
        questions: page.questionModel
        answerAction: (key, index) => page.answer(key, index)
    }
}
