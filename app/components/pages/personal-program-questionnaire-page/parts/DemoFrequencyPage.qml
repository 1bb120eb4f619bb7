import QtQuick
import Movara.Texts
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// The demo flow's older question page: workouts per week on a slider, in the fixed layout.
SingleQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null

    readonly property int revision: root.questionnaire ? root.questionnaire.revision : 0

    objectName: "demoFrequencyPage"
    nextAction: page.canContinue ? () => root.actions.next() : null

    QuestionnaireInputPage {
        id: page
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        requiredAnswers: ["schedule.workoutsPerWeek"]
    }

    QuestionnaireSliderInput {
        objectName: "frequencyInput"
        y: 32
        x: 16
        width: parent.width - 32
        title: Texts.questionnaire.schedule.selectWorkoutsPerWeek
        options: ["2", "3", "4", "5", "6"]
        selectedIndex: root.revision >= 0 && root.questionnaire ? (root.questionnaire.value("schedule.workoutsPerWeek") ?? -1) : -1
        changeAction: (index) => root.questionnaire.setValue("schedule.workoutsPerWeek", index)
    }
}
