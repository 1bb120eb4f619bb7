import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.QuestionnairePage
import Movara.TolvernQuestionnaire
// Qualified: the module holds views of the same names as these.
import Movara.PersonalProgramQuestionnairePage as Schedule

// Whether the user chooses the session length; then the slider and, below it, the advice when the week
// holds too little stretching.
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
    Schedule.ScheduleInfoCard {
        objectName: "lowVolumeWarning"
        visible: root.questions.showLowVolumeWarning
        text: Texts.questionnaire.mobilitySchedule.lowVolumeWarning
    }
}
