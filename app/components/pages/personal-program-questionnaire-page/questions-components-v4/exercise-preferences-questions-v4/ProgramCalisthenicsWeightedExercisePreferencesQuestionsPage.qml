import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// Whether the lower body is trained with weights or bodyweight, then the follow-up that fits: the compound
// lifts after "Weighted Exercises", the step-ups otherwise.
QuestionnaireQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId
    property bool showBottomNavigation: true

    objectName: "weightedExercisePreferencesPage"
    showContinueButton: page.showBottomNavigation
    continueAction: page.canContinue ? () => page.handleAnswer() : null

    ProgramCalisthenicsWeightedExercisePreferencesQuestionsPageState {
        id: page
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
    }

    ExerciseAbilityPreference {
        objectName: "lowerEquipmentQuestion"
        visible: page.asksLowerEquipmentPreference
        width: parent.width - parent.leftPadding - parent.rightPadding
        topPadding: 8
        title: Texts.questionnaire.statusPreferences.calisthenicsLowerEquipmentPreference
        options: page.lowerOptions
        selectedValue: page.lowerSelected
        chooseAction: (value) => page.chooseLower(value)
    }
    CompoundMovementQuestion {
        visible: page.showsCompoundQuestion
        width: parent.width - parent.leftPadding - parent.rightPadding
        pictures: page.compoundPictures
        selectedIndex: page.compoundSelected
        changeAction: (index) => page.chooseCompound(index)
    }
    StepUpQuestion {
        visible: !page.showsCompoundQuestion
        width: parent.width - parent.leftPadding - parent.rightPadding
        picture: page.stepUpPicture
        selectedIndex: page.stepUpSelected
        changeAction: (option) => page.answerStepUp(option)
    }
}
