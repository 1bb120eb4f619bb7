import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.ProgramConfigPage

// The body of the rest time dialog: the rest field between its two steps and, when offered, the box that
// keeps the new rest for later workouts. The kit dialog around it draws the title and the buttons.
Column {
    id: root
    required property RestTimeDialogViewModel model
    // The field is as wide as a rest of a few digits needs, whatever the dialog's width.
    readonly property real fieldWidth: 150

    spacing: Theme.spacing.m

    RowLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.spacing.s

        RoundButton {
            objectName: "restStepDown"
            Layout.alignment: Qt.AlignBottom
            flat: true
            contentItem: MaterialIcon { name: "remove" }
            onClicked: root.model.stepDown()
        }
        Column {
            MyInputLabels { label: Texts.editRoutine.baseExerciseProgramming.rest.label }
            DurationPartField {
                objectName: "restField"
                width: root.fieldWidth
                text: root.model.fieldText
                hintText: Texts.editRoutine.baseExerciseProgramming.rest.hint
                suffixText: Texts.editRoutine.baseExerciseProgramming.rest.suffix
                onTextEdited: root.model.editText(text)
            }
        }
        RoundButton {
            objectName: "restStepUp"
            Layout.alignment: Qt.AlignBottom
            flat: true
            contentItem: MaterialIcon { name: "add" }
            onClicked: root.model.stepUp()
        }
    }

    CheckboxFormField {
        objectName: "saveOption"
        visible: root.model.showSaveOption
        width: root.width
        value: root.model.saveForFutureWorkouts
        title: root.model.optionTitle
        subtitle: root.model.optionSubtitle
        onEdited: value => root.model.setSaveForFutureWorkouts(value)
    }
}
