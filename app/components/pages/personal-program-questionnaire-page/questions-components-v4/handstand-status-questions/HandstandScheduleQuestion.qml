import QtQuick
import Movara.Texts
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// On which days handstand is practised: only workout days, daily, or only days off.
QuestionnaireRadioButtonInput {
    id: root
    required property HandstandScheduleQuestionsState questions

    objectName: "handstandScheduleQuestion"
    title: Texts.questionnaire.goals.handstand.schedule.title
    options: [Texts.questionnaire.goals.handstand.schedule.onlyWorkoutDays,
              Texts.questionnaire.mobilitySchedule.options.daily,
              Texts.questionnaire.mobilitySchedule.options.onlyOffDays]
    optionSubtitles: ["", Texts.questionnaire.goals.handstand.schedule.everydaySubtitle,
                      Texts.questionnaire.mobilitySchedule.subtitles.onlyOffDays]
    selectedIndex: root.questions.offDaysIndex
    changeAction: (index) => root.questions.chooseOffDays(index)
}
