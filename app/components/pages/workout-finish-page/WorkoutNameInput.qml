import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.WorkoutFinishPage

// The running workout's name; every change goes into the workout.
TextField {
    id: root
    required property WorkoutTextFieldsViewModel fields
    property real insets: 8

    objectName: "workoutNameInput"
    leftInset: root.insets
    rightInset: root.insets
    leftPadding: root.insets + 12
    rightPadding: root.insets + 12
    placeholderText: Texts.workout.finishPage.workoutName
    text: root.fields.name
    font: Theme.bodyMedium.font
    color: Theme.text
    onTextEdited: root.fields.name = root.text
}
