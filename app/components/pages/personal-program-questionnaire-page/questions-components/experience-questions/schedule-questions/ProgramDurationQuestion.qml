import QtQuick
import Movara.Shared
import Movara.QuestionnairePage
import Movara.QuestionsComponents

// Whether the user sets the average workout length: then the lengths, else how time-efficient to train.
Column {
    id: root
    required property OlderScheduleQuestionsState questions

    spacing: Theme.spacing.l

    QuestionnaireRadioButtonInput {
        objectName: "olderSpecifyDuration"
        width: root.width
        title: root.questions.specifyDurationTitle
        options: root.questions.specifyDurationOptions
        selectedIndex: root.questions.specifyDurationIndex
        changeAction: (index) => root.questions.chooseSpecifyDuration(index)
    }
    ProgramWorkoutDurationOptions {
        width: root.width
        visible: root.questions.showDurationOptions
        questions: root.questions
    }
    QuestionnaireRadioButtonInput {
        objectName: "olderTimeEfficiency"
        width: root.width
        visible: !root.questions.showDurationOptions
        title: root.questions.timeEfficiencyTitle
        options: root.questions.timeEfficiencyOptions
        optionSubtitles: root.questions.timeEfficiencySubtitles
        selectedIndex: root.questions.timeEfficiencyIndex
        changeAction: (index) => root.questions.chooseTimeEfficiency(index)
    }
}
