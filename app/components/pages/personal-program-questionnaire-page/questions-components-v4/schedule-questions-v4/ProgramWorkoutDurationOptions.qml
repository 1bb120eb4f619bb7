import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.ContentCards
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// The approximate workout length in steps of 15 minutes, with what it includes, the separate-duration
// checkbox and the summary of a workout day.
Column {
    id: root
    required property ScheduleQuestionsState questions

    spacing: Theme.spacing.l

    QuestionnaireRadioButtonInput {
        objectName: "durationOptions"
        width: root.width
        title: root.questions.durationTitle
        description: root.questions.durationNote
        options: root.questions.durationLabels
        selectedIndex: root.questions.durationIndex
        changeAction: (index) => root.questions.chooseDuration(index)
    }
    CheckboxTileCard {
        objectName: "separateDurationOption"
        visible: root.questions.showSeparateDurationOption
        title: Texts.questionnaire.schedule.separateMobilityHandstandDuration
        subtitle: Texts.questionnaire.schedule.separateMobilityHandstandDurationSubtitle
        checked: root.questions.durationExcluding
        onToggled: (checked) => root.questions.setDurationExcluding(checked)
    }
    Loader {
        objectName: "durationSummary"
        width: root.width
        active: root.questions.showDurationSummary
        visible: active
        sourceComponent: Component {
            PersonalProgramWorkoutDurationComponent {
                questionnaire: root.questions.answers
                isSingleWorkout: false
            }
        }
    }
}
