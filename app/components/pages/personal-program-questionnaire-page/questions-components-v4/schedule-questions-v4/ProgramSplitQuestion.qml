import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// Whether the program or the user picks the workout split, and which one.
Column {
    id: root
    required property ScheduleQuestionsState questions

    spacing: Theme.spacing.l

    QuestionnaireRadioButtonInput {
        objectName: "splitPreference"
        width: root.width
        title: Texts.questionnaire.schedule.splitPreference
        options: [Texts.questionnaire.schedule.splitOptions.choose, Texts.questionnaire.schedule.splitOptions.optimal]
        selectedIndex: root.questions.chooseSplitIndex
        changeAction: (index) => root.questions.chooseSplitPreference(index)
    }
    Item {
        objectName: "splitSelectionArea"
        width: root.width
        height: root.questions.showSplitSelection ? splitSelection.implicitHeight : 0
        clip: true
        Behavior on height { NumberAnimation { duration: 200 } }
        QuestionnaireRadioButtonInput {
            id: splitSelection
            objectName: "splitSelection"
            width: parent.width
            title: Texts.questionnaire.schedule.splitSelection
            options: [Texts.questionnaire.schedule.splitSelectionOptions.optimal,
                      Texts.questionnaire.schedule.splitSelectionOptions.fullBody,
                      Texts.questionnaire.schedule.splitSelectionOptions.upperLower,
                      Texts.questionnaire.schedule.splitSelectionOptions.pushPull,
                      Texts.questionnaire.schedule.splitSelectionOptions.pushPullLegs]
            selectedIndex: root.questions.splitIndex
            changeAction: (index) => root.questions.chooseSplit(index)
        }
    }
}
