import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.QuestionnairePage
import Movara.HandstandScheduleDefinition

// Whether the user chooses the workout length; then the slider.
Column {
    id: root
    required property ScheduleDefinitionState questions

    spacing: Theme.spacing.l

    QuestionnaireRadioButtonInput {
        objectName: "specifyDuration"
        width: root.width
        title: Texts.questionnaire.schedule.durationQuestion
        options: [Texts.questionnaire.schedule.durationOptions.choose, Texts.questionnaire.schedule.durationOptions.optimal]
        selectedIndex: root.questions.specifyDurationIndex
        changeAction: (index) => root.questions.chooseSpecifyDuration(index)
    }
    ProgramWorkoutDurationOptions {
        width: root.width
        visible: root.questions.showSlider
        questions: root.questions
    }
}
