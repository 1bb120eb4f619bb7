import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// The exercise preferences of a user with weights: the compound lifts, the horizontal push and the vertical
// pull, each only while the equipment leaves a choice. The answer that completes the page moves it on.
QuestionnaireQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId
    property bool showBottomNavigation: true

    objectName: "exercisePreferencePage"
    showContinueButton: page.showBottomNavigation
    continueAction: page.canContinue ? () => page.handleAnswer() : null

    ExercisePreferencePageState {
        id: page
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
    }

    CompoundMovementQuestion {
        visible: page.showsCompoundQuestion
        width: parent.width - parent.leftPadding - parent.rightPadding
        pictures: page.compoundPictures
        selectedIndex: page.compoundSelected
        changeAction: (index) => page.chooseCompound(index)
    }
    ExerciseAbilityPreference {
        objectName: "horizontalPushQuestion"
        visible: page.pushOptions.length > 0
        width: parent.width - parent.leftPadding - parent.rightPadding
        title: Texts.questionnaire.statusPreferences.horizontalPushAbility
        options: page.pushOptions
        selectedValue: page.pushSelected
        chooseAction: (value) => page.choosePush(value)
    }
    ExerciseAbilityPreference {
        objectName: "verticalPullQuestion"
        visible: page.pullOptions.length > 0
        width: parent.width - parent.leftPadding - parent.rightPadding
        title: Texts.questionnaire.statusPreferences.verticalPullAbility
        options: page.pullOptions
        selectedValue: page.pullSelected
        chooseAction: (value) => page.choosePull(value)
    }
}
