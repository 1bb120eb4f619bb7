import QtQuick
import Movara.Texts
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// How long a handstand session is, 5 to 30 minutes; `title` replaces the question where a flow asks it in
// its own words.
QuestionnaireToggleButtonInput {
    id: root
    required property HandstandScheduleQuestionsState questions
    property string question

    objectName: "handstandDurationSelection"
    title: root.question.length > 0 ? root.question : Texts.questionnaire.handstandSchedule.sessionLength.question
    description: root.questions.sessionLengthHint
    options: root.questions.sessionLengthLabels
    selectedIndex: root.questions.sessionLengthIndex
    changeAction: (index) => root.questions.chooseSessionLength(index)
}
