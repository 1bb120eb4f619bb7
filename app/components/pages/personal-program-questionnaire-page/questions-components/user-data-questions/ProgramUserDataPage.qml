import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// The body data question page. With excludeQuestionnairePage it is the four questions alone, as tall as
// they are, for an editor that places it in its own column: no frame, no privacy note, no Continue, and
// `edited` after each stored change.
Item {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId
    property bool showBottomNavigation: true
    property bool excludeQuestionnairePage: false
    property bool showValidationErrors: false

    signal edited()

    objectName: "programUserDataPage"
    implicitHeight: body.item ? body.item.implicitHeight : 0

    ProgramUserDataPageState {
        id: pageState
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
        showValidationErrors: root.showValidationErrors
        onEdited: root.edited()
    }

    Loader {
        id: body
        width: root.width
        height: root.excludeQuestionnairePage ? implicitHeight : root.height
        sourceComponent: root.excludeQuestionnairePage ? block : questionPage
    }

    Component {
        id: block
        UserDataQuestions { page: pageState }
    }
    Component {
        id: questionPage
        QuestionnaireQuestionPage {
            showContinueButton: pageState.showBottomNavigation
            continueAction: pageState.canContinue ? () => pageState.handleAnswer() : null
            UserDataQuestions {
                width: parent.width - parent.leftPadding - parent.rightPadding
                page: pageState
            }
            Label {
                objectName: "privacyNote"
                width: parent.width - parent.leftPadding - parent.rightPadding
                text: Texts.questionnaire.userData.dataPrivacy
                color: Theme.textAlpha
                font.pixelSize: 12
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }
    }
}
