import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.QuestionnairePage
import Movara.TolvernQuestionnaire
// Qualified: the module holds views of the same names as these.
import Movara.PersonalProgramQuestionnairePage as Schedule

// The mobility questionnaire's training days: weekdays only, with the advice to stretch often below them.
Column {
    id: root
    required property ScheduleDefinitionState questions

    spacing: Theme.spacing.m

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
    Schedule.ScheduleInfoCard {
        objectName: "frequencyInfo"
        text: Texts.questionnaire.mobilitySchedule.frequencyInfo
    }
}
