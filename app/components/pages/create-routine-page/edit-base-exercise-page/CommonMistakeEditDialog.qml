import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.EditBaseExercise

// Adds or edits one common mistake; open while its view model is there.
KitPopup {
    id: root
    property CommonMistakeEditDialogViewModel model: null

    objectName: "commonMistakeDialog"
    parent: Overlay.overlay
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primaryAccent
    Material.foreground: Theme.text
    modal: true
    visible: root.model !== null
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: parent ? Math.min(parent.width * 0.9, 500) : 500
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    padding: Theme.spacing.l
    background: Rectangle { color: Theme.background00; radius: Theme.shapes.compact }
    onClosed: if (root.model) root.model.cancel()

    ColumnLayout {
        width: root.availableWidth
        spacing: Theme.spacing.m
        RowLayout {
            Layout.fillWidth: true
            Text {
                objectName: "dialogTitle"
                Layout.fillWidth: true
                text: root.model ? root.model.dialogTitle : ""
                font: Theme.titleLarge.font
                color: Theme.text
            }
            ToolButton {
                objectName: "closeMistakeDialog"
                contentItem: MaterialIcon { name: "close"; size: Theme.sizes.iconMedium; color: Theme.text }
                onClicked: root.model.cancel()
            }
        }
        MyTextFormFieldWithLabel {
            objectName: "mistakeTitleField"
            Layout.fillWidth: true
            label: Texts.editRoutine.editBaseExercise.commonMistakes.titleLabel
            hintText: Texts.editRoutine.editBaseExercise.commonMistakes.titleHint
            text: root.model ? root.model.title : ""
            maxLines: 1
            onEdited: text => root.model.title = text
        }
        MyTextFormFieldWithLabel {
            objectName: "mistakeDescriptionField"
            Layout.fillWidth: true
            label: Texts.editRoutine.editBaseExercise.commonMistakes.descriptionLabel
            hintText: Texts.editRoutine.editBaseExercise.commonMistakes.descriptionHint
            text: root.model ? root.model.description : ""
            maxLines: 3
            onEdited: text => root.model.description = text
        }
        MyTextFormFieldWithLabel {
            objectName: "mistakeSolutionField"
            Layout.fillWidth: true
            label: Texts.editRoutine.editBaseExercise.commonMistakes.solutionLabel
            hintText: Texts.editRoutine.editBaseExercise.commonMistakes.solutionHint
            text: root.model ? root.model.solution : ""
            maxLines: 3
            onEdited: text => root.model.solution = text
        }
        CheckBox {
            objectName: "saveToPreset"
            visible: root.model !== null && root.model.showSaveOption
            text: root.model ? root.model.saveOptionLabel : ""
            checked: root.model !== null && root.model.saveToPreset
            onToggled: root.model.saveToPreset = checked
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Button {
                objectName: "cancelMistake"
                flat: true
                text: Texts.app.general.cancel
                onClicked: root.model.cancel()
            }
            KitFilledButton {
                objectName: "saveMistake"
                text: Texts.app.general.save
                onClicked: root.model.save()
            }
        }
    }
}
