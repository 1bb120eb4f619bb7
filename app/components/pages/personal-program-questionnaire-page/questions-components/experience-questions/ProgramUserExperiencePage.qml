import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.QuestionsComponents

// The older training experience page: the level alone, in the older layout. A choice stores it and moves on;
// until one is stored the foot asks to select.
SingleQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property bool showBottomNavigation: true

    objectName: "olderUserExperiencePage"
    showContinueButton: page.showBottomNavigation
    nextAction: page.canContinue ? () => page.goNext() : null

    ProgramUserExperiencePageState {
        id: page
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
    }

    QuestionnaireRadioButtonInput {
        objectName: "olderExperienceInput"
        y: Theme.spacing.xl
        x: Theme.spacing.l
        width: parent.width - 2 * Theme.spacing.l
        title: page.title
        options: page.options
        optionSubtitles: page.optionSubtitles
        selectedIndex: page.experienceAssessment
        changeAction: (index) => page.choose(index)
    }
}
