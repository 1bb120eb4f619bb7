import QtQuick
import Movara.Shared
import Movara.QuestionnairePage
import Movara.QuestionsComponents
import Movara.PersonalProgramQuestionnairePage as Current

// On what weekdays the user trains, or how many workouts a week, with the switch between the two; every tap
// is stored at once.
Column {
    id: root
    required property OlderScheduleQuestionsState questions

    spacing: Theme.spacing.m

    QuestionnaireCard {
        objectName: "olderWeekdayQuestion"
        width: root.width
        visible: !root.questions.frequencyMode
        title: root.questions.weekdayTitle
        input: Component {
            Current.WeekdayTiles {
                labels: root.questions.weekdayLabels
                chosen: root.questions.weekdayTiles
                onTapped: (day) => root.questions.tapWeekday(day)
            }
        }
    }
    Hint {
        objectName: "olderEveryDayHint"
        width: root.width
        visible: root.questions.showEveryDayHint
        text: root.questions.everyDayHint
    }
    QuestionnaireToggleButtonInput {
        objectName: "olderFrequencyPerWeek"
        width: root.width
        visible: root.questions.frequencyMode
        title: root.questions.frequencyTitle
        options: root.questions.frequencyOptions
        selectedIndex: root.questions.frequencyIndex
        changeAction: (index) => root.questions.chooseFrequency(index)
    }
    Current.FrequencyModeSwitch {
        frequencyMode: root.questions.frequencyMode
        labels: root.questions.modeSwitch
        onChosen: (useFrequency) => root.questions.chooseMode(useFrequency)
    }
}
