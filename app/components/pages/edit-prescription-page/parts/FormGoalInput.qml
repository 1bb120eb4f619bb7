import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.PrescriptionEditor

// The exercise goals of the prescription form: buttons to add a rep or a time goal, then the goal's input.
Column {
    id: root
    required property PrescriptionFormViewModel form
    readonly property var texts: Texts.editRoutine.baseExerciseProgramming.goal

    spacing: Theme.spacing.xs

    MyInputLabels { width: root.width; label: root.texts.title; sublabel: root.texts.explanation }
    RowLayout {
        visible: root.form.showAddGoalButtons
        width: root.width
        spacing: Theme.spacing.s
        KitFilledButton {
            objectName: "addRepGoal"
            tonal: true
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: root.texts.addRepGoal
            onClicked: root.form.addRepGoal()
        }
        KitFilledButton {
            objectName: "addTimeGoal"
            tonal: true
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: root.texts.addTimeGoal
            onClicked: root.form.addTimeGoal()
        }
    }
    MyInputLabels { visible: root.form.useRepGoal; width: root.width; label: root.texts.labelRepGoal }
    RowLayout {
        visible: root.form.useRepGoal
        width: root.width
        TextField {
            objectName: "repGoalField"
            leftPadding: Theme.spacing.s
            background: InputDecoration { implicitHeight: Theme.sizes.control; focused: parent.activeFocus; fillColor: Theme.background10 }
            Layout.fillWidth: true
            placeholderText: Texts.coaching.prescriptionEditor.goal.repGoalHint
            placeholderTextColor: Theme.hintText
            font: Theme.inputText.font
            color: Theme.text
            text: root.form.repGoalText
            inputMethodHints: Qt.ImhDigitsOnly
            validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
            onTextEdited: root.form.editRepGoal(text)
            Text {
                anchors { right: parent.right; rightMargin: Theme.spacing.s; verticalCenter: parent.verticalCenter }
                text: root.texts.suffixReps
                color: Theme.textAlpha
                font: Theme.bodySmall.font
            }
        }
        ToolButton {
            objectName: "removeRepGoal"
            contentItem: MaterialIcon { name: "close"; size: Theme.sizes.iconSmall; color: Theme.text }
            onClicked: root.form.removeRepGoal()
        }
    }
    RowLayout {
        visible: root.form.useSecondsGoal
        width: root.width
        DurationInputField {
            objectName: "timeGoalInput"
            Layout.fillWidth: true
            label: root.texts.labelTimeGoal
            value: root.form.goalValue
            onEdited: value => root.form.editTimeGoal(value)
        }
        ToolButton {
            objectName: "removeTimeGoal"
            Layout.alignment: Qt.AlignBottom
            contentItem: MaterialIcon { name: "close"; size: Theme.sizes.iconSmall; color: Theme.text }
            onClicked: root.form.removeTimeGoal()
        }
    }
}
