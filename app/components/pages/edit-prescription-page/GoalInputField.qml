import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.PrescriptionEditor

// A behaviour's goal: buttons to add a rep or a time goal, then each goal's field with its remove button.
Column {
    id: root
    objectName: "goalInputField"
    required property ProgrammingInputsViewModel model
    readonly property var texts: Texts.editRoutine.baseExerciseProgramming.goal

    spacing: Theme.spacing.xs

    RowLayout {
        visible: root.model.showAddGoalButtons
        width: root.width
        spacing: Theme.spacing.s
        KitFilledButton {
            objectName: "addRepGoal"
            tonal: true
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: root.texts.addRepGoal
            onClicked: root.model.addRepGoal()
        }
        KitFilledButton {
            objectName: "addTimeGoal"
            tonal: true
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: root.texts.addTimeGoal
            onClicked: root.model.addTimeGoal()
        }
    }
    Repeater {
        model: [
            { key: "repGoal", shown: root.model.useRepGoal, label: root.texts.labelRepGoal, hint: Texts.coaching.prescriptionEditor.goal.repGoalHint, suffix: root.texts.suffixReps },
            { key: "timeGoal", shown: root.model.useSecondsGoal, label: root.texts.labelTimeGoal, hint: Texts.coaching.prescriptionEditor.goal.timeGoalHint, suffix: root.texts.suffixSeconds }
        ]
        delegate: RowLayout {
            id: goalRow
            required property var modelData
            required property int index
            visible: modelData.shown
            width: root.width
            Column {
                Layout.fillWidth: true
                Text { text: goalRow.modelData.label; color: Theme.textAlpha; font: Theme.labelMedium.font }
                TextField {
                    objectName: goalRow.modelData.key + "Field"
                    leftPadding: Theme.spacing.s
                    background: InputDecoration { implicitHeight: Theme.sizes.control; focused: parent.activeFocus; fillColor: Theme.background10 }
                    width: parent.width
                    text: root.model.goalText
                    placeholderText: goalRow.modelData.hint
                    placeholderTextColor: Theme.hintText
                    font: Theme.inputText.font
                    color: Theme.text
                    inputMethodHints: Qt.ImhDigitsOnly
                    validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                    onTextEdited: goalRow.index === 0 ? root.model.editRepGoal(text) : root.model.editTimeGoal(text)
                    Text {
                        anchors { right: parent.right; rightMargin: Theme.spacing.s; verticalCenter: parent.verticalCenter }
                        text: goalRow.modelData.suffix
                        color: Theme.textAlpha
                        font: Theme.bodySmall.font
                    }
                }
            }
            ToolButton {
                objectName: goalRow.modelData.key + "Remove"
                contentItem: MaterialIcon { name: "close"; size: Theme.sizes.iconSmall; color: Theme.text }
                onClicked: goalRow.index === 0 ? root.model.removeRepGoal() : root.model.removeTimeGoal()
            }
        }
    }
}
