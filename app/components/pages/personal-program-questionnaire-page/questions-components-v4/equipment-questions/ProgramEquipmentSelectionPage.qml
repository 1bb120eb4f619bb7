import QtQuick
import Movara.Blocs
import Movara.Shared
import Movara.QuestionnairePage
import Movara.SelectionViews
import Movara.PersonalProgramQuestionnairePage

// The equipment question: the saved presets to pick from, edit and add to, with the preset editor shown over
// the page while it is open. Continue is offered once "equipment.equipment" holds a list.
Item {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId
    property bool showBottomNavigation: true
    property bool allowCustomPresets: true
    property bool showEditButton: true
    // Only the remotely configured picker shows it, and this build never shows that picker.
    property string questionTitle

    objectName: "programEquipmentSelectionPage"

    ProgramEquipmentSelectionPageState {
        id: page
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
        allowCustomPresets: root.allowCustomPresets
        showEditButton: root.showEditButton
    }

    QuestionnaireQuestionPage {
        anchors.fill: parent
        visible: page.presetEditor.editor === null
        showContinueButton: page.showBottomNavigation
        continueAction: page.canContinue ? () => page.handleAnswer() : null

        Loader {
            objectName: "presetSelection"
            width: parent.width - parent.leftPadding - parent.rightPadding
            active: page.presets !== null && !page.useRemoteEquipmentConfig
            sourceComponent: EquipmentPresetSelection { model: page.presets }
        }
        Loader {
            width: parent.width - parent.leftPadding - parent.rightPadding
            active: page.useRemoteEquipmentConfig
            sourceComponent: DynamicEquipmentSelectionPage {
                questionnaire: root.questionnaire
                questionTitle: root.questionTitle
            }
        }
    }
    Loader {
        objectName: "presetEditor"
        anchors.fill: parent
        active: page.presetEditor.editor !== null
        sourceComponent: EditEquipmentPresetPage { model: page.presetEditor.editor }
    }
    SnackbarLayer { host: page.presetEditor.snackbars }
}
