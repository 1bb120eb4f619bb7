import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// The training experience: the level, recent training and whether injuries or limitations exist. Continue
// needs the first two; with all three answered, an answer moves the page on.
QuestionnaireQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId
    property bool showBottomNavigation: true

    objectName: "programUserExperiencePage"
    showContinueButton: page.showBottomNavigation
    continueAction: page.canContinue ? () => page.handleAnswer() : null

    ProgramUserExperiencePageState {
        id: page
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
    }

    QuestionnaireRadioButtonInput {
        objectName: "experienceAssessmentInput"
        width: parent.width - parent.leftPadding - parent.rightPadding
        title: Texts.questionnaire.experience.title
        options: [Texts.questionnaire.experience.beginner, Texts.questionnaire.experience.intermediate,
                  Texts.questionnaire.experience.advanced, Texts.questionnaire.experience.expert]
        optionSubtitles: [Texts.questionnaire.experience.neverTrained, Texts.questionnaire.experience.fewWeeksMonths,
                          Texts.questionnaire.experience.atLeastOneYear, Texts.questionnaire.experience.multipleYears]
        selectedIndex: page.experienceAssessment
        changeAction: (index) => page.answerExperience(index)
    }
    QuestionnaireRadioButtonInput {
        objectName: "recentTrainingInput"
        width: parent.width - parent.leftPadding - parent.rightPadding
        title: Texts.questionnaire.experience.recentTraining
        options: [Texts.questionnaire.experience.noStartingFromScratch,
                  Texts.questionnaire.experience.yesBeenTrainingRecently]
        optionSubtitles: page.recentTrainingSubtitles
        selectedIndex: page.recentTraining
        changeAction: (index) => page.answerRecentTraining(index)
    }
    QuestionnaireRadioButtonInput {
        objectName: "hasInjuriesInput"
        width: parent.width - parent.leftPadding - parent.rightPadding
        title: Texts.questionnaire.goals.injuryLocations.hasInjuryQuestion
        options: [Texts.questionnaire.goals.injuryLocations.hasInjuryYes,
                  Texts.questionnaire.goals.injuryLocations.hasInjuryNo]
        selectedIndex: page.hasInjuries
        changeAction: (index) => page.answerInjuries(index)
    }
}
