import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.WorkoutLogPage

// The caption of a new progress photo, at most 200 characters.
TextField {
    id: root
    required property ProgressPhotoCaptionField model

    objectName: "captionField"
    width: 360
    focus: true
    maximumLength: root.model.maximumLength
    placeholderText: root.model.hint
    font: Theme.bodyMedium.font
    text: root.model.text
    onTextEdited: root.model.text = root.text
    Component.onCompleted: root.forceActiveFocus()
}
