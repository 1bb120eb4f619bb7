import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared

// The kind of machine a cardio session runs on: a heading and the dropdown of the kinds with their icons.
Column {
    id: root
    // Maps with "value", "label" and "icon".
    required property var types
    required property int selected
    signal chosen(int type)

    spacing: Theme.spacing.s

    Label {
        text: Texts.app.cardioWorkout.workoutType
        font: Theme.titleSmall.font
        color: Theme.text
    }
    RowLayout {
        width: root.width
        spacing: Theme.spacing.s
        MaterialIcon {
            name: root.selected >= 0 && root.selected < root.types.length ? root.types[root.selected].icon : ""
            color: Theme.primaryAccent
        }
        MyDropdownButtonFormField {
            objectName: "cardioTypeDropdown"
            Layout.fillWidth: true
            showLabel: false
            items: root.types
            value: root.selected
            onEdited: value => root.chosen(value)
        }
    }
}
