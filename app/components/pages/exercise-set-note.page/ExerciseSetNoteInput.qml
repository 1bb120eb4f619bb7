import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.ExerciseSetNotePage

// The note of a set not yet submitted, for the athlete's coach when there is one; every change goes to the set.
Item {
    id: root
    required property ExerciseSetNotePageViewModel model

    objectName: "setNoteInput"
    implicitHeight: field.implicitHeight + 32

    MyTextFormFieldWithLabel {
        id: field
        objectName: "setNoteField"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        label: root.model.noteHint
        hintText: root.model.noteHint
        text: root.model.noteText
        maxLines: 5
        onEdited: text => root.model.setNote(text)
    }
}
