import QtQuick
import Movara.Texts
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// The demo flow's current question page: the training experience, required, and recent training.
QuestionnaireQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId

    readonly property int revision: root.questionnaire ? root.questionnaire.revision : 0

    objectName: "demoExperiencePage"
    showContinueButton: page.showBottomNavigation
    continueAction: page.canContinue ? () => page.handleAnswer() : null

    QuestionnaireInputPage {
        id: page
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        requiredAnswers: ["experience.level"]
    }

    QuestionnaireRadioButtonInput {
        objectName: "experienceInput"
        width: parent.width - parent.leftPadding - parent.rightPadding
        title: Texts.questionnaire.experience.title
        options: [Texts.questionnaire.experience.beginner, Texts.questionnaire.experience.intermediate,
                  Texts.questionnaire.experience.advanced, Texts.questionnaire.experience.expert]
        optionSubtitles: [Texts.questionnaire.experience.neverTrained, Texts.questionnaire.experience.fewWeeksMonths,
                          Texts.questionnaire.experience.atLeastOneYear, Texts.questionnaire.experience.multipleYears]
        selectedIndex: root.revision >= 0 && root.questionnaire ? (root.questionnaire.value("experience.level") ?? -1) : -1
        changeAction: (index) => root.questionnaire.setValue("experience.level", index)
    }
    QuestionnaireToggleButtonInput {
        objectName: "recentTrainingInput"
        width: parent.width - parent.leftPadding - parent.rightPadding
        title: Texts.questionnaire.experience.recentTraining
        options: [Texts.questionnaire.no, Texts.questionnaire.yes]
        selectedIndex: root.revision >= 0 && root.questionnaire ? (root.questionnaire.value("experience.recentTraining") ?? -1) : -1
        changeAction: (index) => root.questionnaire.setValue("experience.recentTraining", index)
    }
}
