import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// The main lifts question: one picture card per lift. No lift at all is an answer too, so Continue shows
// enabled from the start.
QuestionnaireQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId
    property bool showBottomNavigation: true

    objectName: "programMainLiftSelectionPage"
    showContinueButton: page.showBottomNavigation
    continueAction: page.canContinue ? () => page.handleAnswer() : null

    ProgramMainLiftSelectionPageV4State {
        id: page
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
    }

    Column {
        width: parent.width - parent.leftPadding - parent.rightPadding
        spacing: 16
        Label {
            objectName: "mainLiftQuestion"
            width: parent.width
            text: Texts.questionnaire.goals.powerliftingMainLiftQuestion
            font: Theme.titleMedium.font
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Column {
            width: parent.width
            spacing: 8
            Repeater {
                model: page.options
                delegate: ExerciseSelectionOption {
                    required property var modelData
                    required property int index
                    objectName: "mainLiftOption" + index
                    width: parent.width
                    title: modelData.title
                    imageUrl: modelData.imageUrl
                    selected: page.selectedKeys.indexOf(modelData.key) >= 0
                    onTap: page.selectValue(modelData.key)
                }
            }
        }
    }
}
