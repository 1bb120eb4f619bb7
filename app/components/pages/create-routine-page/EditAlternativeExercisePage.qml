import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.CreateRoutinePage

// The editor of one alternatives group: its name and its members, of which the athlete does one; new
// members come from the add-exercise menu.
Item {
    id: root
    required property EditAlternativeExercisePageViewModel model

    // Rounded as the inset dialog that shows it on wide windows.
    Rectangle { anchors.fill: parent; color: Theme.background00; radius: 24 }

    EditorAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: Texts.editRoutine.editAlternativeExercise.title
        onBack: root.model.leave()
        onSave: root.model.onSave()
    }

    Flickable {
        id: scroller
        objectName: "editorScroller"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        clip: true
        contentHeight: form.implicitHeight + 2 * Theme.spacing.l + 72
        ScrollBar.vertical: ScrollBar {}
        interactive: !root.model.members.dragging

        ResponsiveContainer {
            y: Theme.spacing.l
            width: scroller.width
            height: form.implicitHeight
            Column {
                id: form
                spacing: Theme.spacing.m
                MyTextFormFieldWithLabel {
                    objectName: "nameInput"
                    width: parent.width
                    label: Texts.editRoutine.editAlternativeExercise.exerciseName.label
                    hintText: Texts.editRoutine.editAlternativeExercise.exerciseName.hint
                    maxLines: 1
                    text: root.model.name
                    errorText: root.model.nameError
                    onEdited: text => root.model.setName(text)
                }
                Text {
                    text: Texts.editRoutine.editAlternativeExercise.exercises
                    color: Theme.text
                    font: Theme.titleMedium.font
                }
                NestedReorderableExerciseList {
                    objectName: "memberList"
                    width: parent.width
                    model: root.model.members
                }
                Text {
                    objectName: "invalidExercises"
                    visible: root.model.showInvalidExercises
                    width: parent.width
                    text: root.model.invalidExercisesText
                    color: Theme.error
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    AddExercisePopupButton {
        objectName: "addMemberButton"
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.spacing.l }
        model: root.model.addMenu
    }
}
