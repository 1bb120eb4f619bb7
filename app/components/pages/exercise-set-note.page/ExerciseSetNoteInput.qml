import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.ExerciseSetNotePage

// The note of a set not yet submitted, for the athlete's coach when there is one; every change goes to the set.
ColumnLayout {
    id: root
    required property ExerciseSetNotePageViewModel model

    objectName: "setNoteInput"
    spacing: 4
    Text { text: root.model.noteHint; font: Theme.labelMedium.font; color: Theme.text; Layout.leftMargin: 16 }
    TextArea {
        objectName: "setNoteField"
        Layout.fillWidth: true
        Layout.margins: 16
        Layout.topMargin: 0
        placeholderText: root.model.noteHint
        text: root.model.noteText
        wrapMode: TextEdit.Wrap
        onTextChanged: if (activeFocus) root.model.setNote(text)
    }
}
