import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.CreateRoutinePage

// The general tab of the routine editor: name, workout type, circuit rounds, availability, description and
// thumbnail; every field writes into the edited routine through the form's model.
ColumnLayout {
    id: root
    required property CreateRoutineGeneralFormViewModel model
    spacing: Theme.spacing.m

    MyTextFormFieldWithLabel {
        objectName: "nameField"
        Layout.fillWidth: true
        label: Texts.editRoutine.generalForm.workoutName.label
        hintText: Texts.editRoutine.generalForm.workoutName.hint
        text: root.model.name
        errorText: root.model.nameError
        onEdited: text => root.model.setName(text)
    }
    MyDropdownButtonFormField {
        objectName: "workoutTypeDropdown"
        Layout.fillWidth: true
        label: Texts.editRoutine.generalForm.workoutTypeLabel
        value: root.model.workoutType
        items: [{ label: Texts.editRoutine.generalForm.workoutType.setsAndReps, value: "SETS_AND_REPS" },
                { label: Texts.editRoutine.generalForm.workoutType.circuit, value: "CIRCUIT" }]
        onEdited: value => root.model.setWorkoutType(value)
    }
    MyTextFormFieldWithLabel {
        objectName: "roundsField"
        Layout.fillWidth: true
        visible: root.model.isCircuit
        label: Texts.editRoutine.generalForm.circuitRounds.label
        hintText: Texts.editRoutine.generalForm.circuitRounds.hint
        inputMethodHints: Qt.ImhDigitsOnly
        text: root.model.roundsText
        errorText: root.model.roundsError
        onEdited: text => root.model.setRoundsText(text)
    }
    RoutineAvailabilitySettings {
        objectName: "availabilitySettings"
        Layout.fillWidth: true
        visible: root.model.showAvailability
        model: root.model.availability
    }
    MyTextFormFieldWithLabel {
        objectName: "descriptionField"
        Layout.fillWidth: true
        label: Texts.editRoutine.generalForm.description.label
        hintText: Texts.editRoutine.generalForm.description.hint
        maxLines: 3
        text: root.model.description
        onEdited: text => root.model.setDescription(text)
    }
    Text {
        Layout.fillWidth: true
        text: Texts.editRoutine.generalForm.workoutThumbnail
        color: Theme.text
        font: Theme.titleSmall.font
    }
    SingleFileInput {
        objectName: "thumbnailInput"
        Layout.preferredWidth: Math.min(root.width, 400)
        model: root.model.thumbnail
    }
}
