import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.WorkoutPage

// The note of the running exercise: its field while editing, else the note left on the exercise in an
// earlier workout; grey bars stand in for it while that note is looked up.
ColumnLayout {
    id: root
    required property ExerciseNoteInputViewModel model

    objectName: "exerciseNoteInput"
    spacing: 8

    component ButtonRow: Row {
        spacing: 4
        Button {
            objectName: "noteToggle"
            visible: root.model.toggleText !== ""
            flat: true
            icon.name: root.model.toggleIcon
            text: root.model.toggleText
            Material.foreground: Theme.primaryAccent
            onClicked: root.model.toggle()
        }
        Button {
            objectName: "noteViewAll"
            flat: true
            text: Texts.workout.exerciseNote.viewAll + "  ›"
            Material.foreground: Theme.primaryAccent
            onClicked: root.model.viewAll()
        }
    }

    Column {
        objectName: "notePlaceholder"
        visible: !root.model.isLoaded
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: 3
            delegate: Rectangle {
                required property int index
                width: index === 2 ? parent.width * 0.4 : parent.width
                height: 14
                radius: 4
                color: Theme.background10
            }
        }
    }

    ColumnLayout {
        visible: root.model.isLoaded && root.model.isEditing
        Layout.fillWidth: true
        spacing: 4
        Text {
            text: Texts.workout.exerciseNote.title
            font.pixelSize: 14
            font.weight: Font.Medium
            color: Theme.text
        }
        MyTextFormFieldWithLabel {
            objectName: "noteField"
            Layout.fillWidth: true
            showLabel: false
            hintText: Texts.workout.exerciseNote.hint
            maxLines: 3
            text: root.model.text
            onEdited: text => root.model.setText(text)
        }
        Text {
            objectName: "savedOnFinish"
            visible: root.model.showsSavedOnFinish
            text: Texts.workout.exerciseNote.savedOnFinish
            font: Theme.bodySmall.font
            color: Qt.alpha(Theme.text, 0.5)
        }
        ButtonRow { Layout.alignment: Qt.AlignRight }
    }

    ColumnLayout {
        visible: root.model.isLoaded && !root.model.isEditing
        Layout.fillWidth: true
        spacing: 4
        Text {
            objectName: "lastNote"
            Layout.fillWidth: true
            text: root.model.lastNote
            wrapMode: Text.Wrap
            font: Theme.titleMedium.font
            color: Theme.text
        }
        RowLayout {
            Layout.fillWidth: true
            Text {
                objectName: "lastNoteDate"
                Layout.fillWidth: true
                text: root.model.lastNoteDate
                font: Theme.labelSmall.font
                color: Theme.textAlpha
            }
            ButtonRow {}
        }
    }
}
