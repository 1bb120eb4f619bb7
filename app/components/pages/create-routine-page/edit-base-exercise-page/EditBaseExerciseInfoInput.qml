import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.EditBaseExercise

// The "Exercise Information" card: form cues, common mistakes, muscle groups, equipment, strength ratios of
// a weighted exercise and the rep tracking note.
MyCard {
    id: root
    required property EditBaseExerciseInfoInputViewModel model

    implicitHeight: column.implicitHeight + 2 * Theme.spacing.m
    ColumnLayout {
        id: column
        x: Theme.spacing.m
        y: Theme.spacing.m
        width: root.width - 2 * Theme.spacing.m
        spacing: Theme.spacing.m
        CollapsibleCardHeader {
            objectName: "infoHeader"
            Layout.fillWidth: true
            title: Texts.editRoutine.editBaseExercise.editExerciseInfo.title
            expanded: root.model.expanded
            onToggled: root.model.toggleExpanded()
        }
        Column {
            objectName: "infoContent"
            Layout.fillWidth: true
            visible: root.model.expanded
            spacing: Theme.spacing.l
            MyMarkdownInputField {
                objectName: "formCuesInput"
                width: parent.width
                label: Texts.editRoutine.editBaseExercise.editExerciseInfo.formCues
                hintText: Texts.editRoutine.editBaseExercise.editExerciseInfo.formCuesHint
                initialValue: root.model.formCues
                maxLines: 5
                actions: ["bold", "italic", "heading", "link", "list"]
                onChanged: text => root.model.setFormCues(text)
            }
            ExercisePresetCommonMistakesEditing {
                width: parent.width
                model: root.model.commonMistakes
            }
            Loader {
                objectName: "muscleGroupsLoader"
                width: parent.width
                active: root.model.muscleGroups !== null
                visible: active
                sourceComponent: ExercisePresetMuscleGroupSelector { model: root.model.muscleGroups }
            }
            EquipmentSelectionInput {
                width: parent.width
                model: root.model.equipment
            }
            Loader {
                objectName: "strengthRatiosLoader"
                width: parent.width
                active: root.model.strengthRatios !== null
                visible: active
                sourceComponent: BodyweightStrengthRatiosInput { model: root.model.strengthRatios }
            }
            Rectangle {
                objectName: "repTrackingHint"
                width: parent.width
                visible: root.model.showRepTracking
                implicitHeight: hint.implicitHeight + 2 * Theme.spacing.m
                radius: Theme.shapes.compact
                color: Qt.rgba(0.13, 0.59, 0.95, 0.12)
                TapHandler {
                    enabled: root.model.canOpenRepTrackingConfig
                    onTapped: repTrackingDialog.open()
                }
                RowLayout {
                    id: hint
                    x: Theme.spacing.m
                    y: Theme.spacing.m
                    width: parent.width - 2 * Theme.spacing.m
                    spacing: Theme.spacing.s
                    MaterialIcon { name: "videocam"; size: Theme.sizes.iconMedium; color: "#2196F3" }
                    Text {
                        Layout.fillWidth: true
                        text: Texts.editRoutine.editBaseExercise.editExerciseInfo.repTrackingEnabled
                        wrapMode: Text.Wrap
                        color: Theme.text
                        font: Theme.bodyMedium.font
                    }
                }
            }
        }
    }

    KitPageDialog {
        id: repTrackingDialog
        objectName: "repTrackingDialog"
        width: Math.min(600, parent ? parent.width - 2 * Theme.spacing.l : 600)
        height: Math.min(500, parent ? parent.height - 2 * Theme.spacing.l : 500)
        title: Texts.editRoutine.presetConfig.repTrackingConfig
        ScrollView {
            anchors.fill: parent
            TextArea {
                readOnly: true
                selectByMouse: true
                text: root.model.repTrackingConfigText
                font.family: "monospace"
            }
        }
        footer: DialogButtonBox {
            Button {
                objectName: "repTrackingClose"
                text: Texts.app.general.close
                flat: true
                onClicked: repTrackingDialog.close()
            }
        }
    }
}
