import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.QuestionnairePage
import Movara.HandstandScheduleDefinition
// Qualified: the module holds views of the same names as these.
import Movara.PersonalProgramQuestionnairePage as Schedule

// The handstand questionnaire's training days: weekdays only; nothing while a weekly count was given.
Column {
    id: root
    required property ScheduleDefinitionState questions

    QuestionnaireCard {
        objectName: "weekdayQuestion"
        width: root.width
        visible: root.questions.showWeekdays
        title: Texts.questionnaire.schedule.frequencyQuestion
        input: Component {
            Schedule.WeekdayTiles {
                labels: root.questions.weekdayLabels
                chosen: root.questions.weekdayTiles
                onTapped: (day) => root.questions.tapWeekday(day)
            }
        }
    }
}
