import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.EditBaseExercise

// The top block of the base exercise editor: template name, name, the preset row and the media.
Column {
    id: root
    required property EditBaseExerciseRequiredInputViewModel model
    readonly property bool wide: Window.width >= 1200
    spacing: Theme.spacing.m

    ExercisePresetTitleInput {
        objectName: "internalTemplateTitle"
        width: parent.width
        visible: root.model.showInternalTemplateTitle
        text: root.model.internalTemplateTitle
        onEdited: text => root.model.setInternalTemplateTitle(text)
    }
    ExercisePresetNameInput {
        objectName: "exerciseName"
        width: parent.width
        text: root.model.name
        errorText: root.model.nameError
        onEdited: text => root.model.setName(text)
    }
    RowLayout {
        objectName: "presetRow"
        width: parent.width
        visible: root.model.showPresetRow
        spacing: Theme.spacing.m
        BusyIndicator {
            Layout.fillWidth: true
            visible: root.model.presetLoading
            running: visible
        }
        Column {
            Layout.fillWidth: true
            visible: !root.model.presetLoading
            Text {
                visible: root.model.hasPreset
                text: Texts.editRoutine.editBaseExercise.selectedExercise
                color: Theme.textAlpha
                font: Theme.bodySmall.font
            }
            Text {
                objectName: "presetText"
                width: parent.width
                text: root.model.presetText
                color: Theme.text
                font: Theme.titleSmall.font
                elide: Text.ElideRight
            }
        }
        ToolButton {
            objectName: "switchPresetIcon"
            visible: !root.wide
            contentItem: MaterialIcon { name: root.model.switchIcon; size: Theme.sizes.iconMedium; color: Theme.primaryAccent }
            onClicked: root.model.switchPreset()
        }
        KitFilledButton {
            objectName: "switchPresetButton"
            visible: root.wide
            tonal: true
            iconName: root.model.switchIcon
            text: root.model.switchText
            onClicked: root.model.switchPreset()
        }
    }
    SingleFileInput {
        objectName: "exerciseMedia"
        width: Math.min(parent.width, 400)
        model: root.model.media
    }
}
