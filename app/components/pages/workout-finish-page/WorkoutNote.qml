import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.WorkoutFinishPage

// The running workout's note, up to two lines; every change goes into the workout.
ColumnLayout {
    id: root
    required property WorkoutTextFieldsViewModel fields
    property string label: ""

    spacing: 4
    Text {
        visible: root.label !== ""
        text: root.label
        font: Theme.labelSmall.font
        color: Theme.text
    }
    TextArea {
        id: note
        objectName: "workoutNoteInput"
        Layout.fillWidth: true
        Layout.maximumHeight: note.font.pixelSize * 2 * 1.6 + note.topPadding + note.bottomPadding
        wrapMode: TextEdit.Wrap
        placeholderText: root.fields.noteHint
        text: root.fields.note
        font: Theme.bodyMedium.font
        color: Theme.text
        onTextChanged: if (note.activeFocus) root.fields.note = note.text
    }
}
