import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// On what weekdays the user trains, or how many workouts a week, with the switch between the two.
Column {
    id: root
    required property ScheduleQuestionsState questions

    spacing: Theme.spacing.m

    QuestionnaireCard {
        objectName: "weekdayQuestion"
        width: root.width
        visible: !root.questions.frequencyMode
        title: Texts.questionnaire.schedule.frequencyQuestion
        input: Component {
            WeekdayTiles {
                labels: root.questions.weekdayLabels
                chosen: root.questions.weekdayTiles
                onTapped: (day) => root.questions.tapWeekday(day)
            }
        }
    }
    Hint {
        objectName: "everyDayHint"
        visible: root.questions.showEveryDayHint
        text: Texts.questionnaire.schedule.everyDayWarning
    }
    QuestionnaireToggleButtonInput {
        objectName: "frequencyPerWeek"
        width: root.width
        visible: root.questions.frequencyMode
        title: Texts.questionnaire.schedule.frequencyPerWeek
        options: root.questions.frequencyOptions
        selectedIndex: root.questions.frequencyIndex
        changeAction: (index) => root.questions.chooseFrequency(index)
    }
    FrequencyModeSwitch {
        frequencyMode: root.questions.frequencyMode
        onChosen: (useFrequency) => root.questions.chooseMode(useFrequency)
    }
}
