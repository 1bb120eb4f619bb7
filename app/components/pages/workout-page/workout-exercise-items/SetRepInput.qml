import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.WorkoutPage

// The repetition input of a set row: minus, the field and plus, or the field alone when compact. Typing
// goes to the player at once; a re-render never replaces what is being typed.
Row {
    id: root
    required property ExerciseSetInputsViewModel model
    property bool compact: false

    spacing: 0

    ToolButton {
        objectName: "repMinus"
        visible: !root.compact
        width: 40
        height: 40
        contentItem: MaterialIcon { name: "remove"; size: 16; color: Theme.text }
        onClicked: root.model.decreaseReps()
    }
    SetInputField {
        id: field
        objectName: "repField"
        placeholderText: root.model.repHint
        shownText: root.model.repText
        onEdited: (text) => field.text = root.model.typeReps(text)
    }
    ToolButton {
        objectName: "repPlus"
        visible: !root.compact
        width: 40
        height: 40
        contentItem: MaterialIcon { name: "add"; size: 16; color: Theme.text }
        onClicked: root.model.increaseReps()
    }
}
