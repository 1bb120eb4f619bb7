import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.Blocs
import Movara.NutritionPage
import Movara.PersonalProgramQuestionnairePage

// The nutrition data editor: the body data and nutrition questions on a copy of the given answers. Done
// hands the copy to the opener (saveRequested), which closes the editor once it has kept them; back asks
// before it drops a change (leaveRequested once leaving is settled).
Rectangle {
    id: root
    property QuestionnaireAnswerMap questionnaire: null
    property real windowWidth: root.Window.width
    readonly property NutritionDataEditorModel model: editor

    signal saveRequested(QuestionnaireAnswerMap answers)
    signal leaveRequested()

    function back() {
        if (editor.hasChanges())
            discardDialog.open();
        else
            root.leaveRequested();
    }

    objectName: "editNutritionData"
    color: Theme.background00

    NutritionDataEditorModel {
        id: editor
        given: root.questionnaire
        onSaveRequested: answers => root.saveRequested(answers)
    }

    ResponsiveAppBar {
        id: appBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: Texts.nutrition.nutritionProgram.title
        keepsTitleBar: true
        showsBack: true
        windowWidth: root.windowWidth
        onBackClicked: root.back()
        actions: [
            RoundButton {
                objectName: "doneButton"
                flat: true
                contentItem: MaterialIcon { name: "check" }
                onClicked: editor.save()
            }
        ]
    }

    ScrollView {
        id: scroll
        anchors { left: parent.left; right: parent.right; top: appBar.bottom; bottom: parent.bottom }
        contentWidth: availableWidth
        ResponsiveContainer {
            width: scroll.availableWidth
            Column {
                width: parent ? parent.width : 0
                topPadding: Theme.spacing.l
                bottomPadding: Theme.spacing.l
                spacing: 32
                ProgramUserDataPage {
                    width: parent.width
                    questionnaire: editor.data
                    showBottomNavigation: false
                    excludeQuestionnairePage: true
                    showValidationErrors: editor.showValidationErrors
                }
                NutritionInputPage {
                    width: parent.width
                    questionnaire: editor.data
                    showBottomNavigation: false
                    excludeQuestionnairePage: true
                }
            }
        }
    }

    ConfirmDialog {
        id: discardDialog
        objectName: "discardDialog"
        title: Texts.nutrition.nutritionProgram.editDialog.discardChanges
        descriptionText: Texts.nutrition.nutritionProgram.editDialog.discardMessage
        confirmText: Texts.nutrition.nutritionProgram.editDialog.discard
        cancelText: Texts.nutrition.nutritionProgram.editDialog.cancel
        onCancelClicked: discardDialog.close()
        onConfirmClicked: {
            discardDialog.close();
            root.leaveRequested();
        }
    }
}
