import QtQuick
import Movara.Shared
import Movara.QuestionnairePage
import Movara.QuestionsComponents

// The average workout length as a single choice of seven lengths; read only unless the user chose to set
// the length.
QuestionnaireRadioButtonInput {
    id: root
    required property OlderScheduleQuestionsState questions

    objectName: "olderDurationOptions"
    title: root.questions.durationTitle
    options: root.questions.durationOptions
    selectedIndex: root.questions.durationIndex
    changeAction: root.questions.durationOptionsTakeTaps ? (index) => root.questions.chooseDuration(index) : null
}
