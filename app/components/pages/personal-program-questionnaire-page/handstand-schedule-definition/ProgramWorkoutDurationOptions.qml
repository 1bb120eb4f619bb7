import QtQuick
import Movara.Texts
import Movara.QuestionnairePage
import Movara.HandstandScheduleDefinition

// The workout length on a slider of 10 stops from "~15 min." to "~60 min.".
QuestionnaireSliderInput {
    id: root
    required property ScheduleDefinitionState questions

    objectName: "durationSlider"
    title: Texts.questionnaire.schedule.durationSelection
    options: root.questions.durationLabels
    selectedIndex: root.questions.durationIndex
    changeAction: (stop) => root.questions.moveSlider(stop)
}
