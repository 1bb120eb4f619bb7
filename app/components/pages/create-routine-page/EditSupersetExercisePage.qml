import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.EditBaseExercise
import Movara.CreateRoutinePage

// The editor of one superset or warm-up block: its name, its set count and its members, which are
// reordered, opened and deleted in a drag list of their own.
Item {
    id: root
    required property EditSupersetExercisePageViewModel model

    Binding { target: root.model; property: "windowWidth"; value: root.width }

    // Rounded as the inset dialog that shows it on wide windows.
    Rectangle { anchors.fill: parent; color: Theme.background00; radius: 24 }

    EditorAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: root.model.title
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
        interactive: !root.model.memberRows.dragging

        ResponsiveContainer {
            y: Theme.spacing.l
            width: scroller.width
            height: form.implicitHeight
            Column {
                id: form
                spacing: Theme.spacing.m
                ExercisePresetTitleInput {
                    objectName: "templateTitleInput"
                    width: parent.width
                    visible: root.model.showInternalTemplateTitle
                    text: root.model.internalTemplateTitle
                    onEdited: text => root.model.setInternalTemplateTitle(text)
                }
                MyTextFormFieldWithLabel {
                    objectName: "nameInput"
                    width: parent.width
                    label: Texts.editRoutine.editSupersetExercise.exerciseName.label
                    hintText: Texts.editRoutine.editSupersetExercise.exerciseName.hint
                    maxLines: 1
                    text: root.model.name
                    errorText: root.model.nameError
                    onEdited: text => root.model.setName(text)
                }
                MyTextFormFieldWithLabel {
                    objectName: "setsInput"
                    width: parent.width
                    label: Texts.editRoutine.editSupersetExercise.exerciseSets.label
                    hintText: Texts.editRoutine.editSupersetExercise.exerciseSets.hint
                    maxLines: 1
                    inputMethodHints: Qt.ImhDigitsOnly
                    text: root.model.setsText
                    errorText: root.model.setsError
                    onEdited: text => root.model.setSets(text)
                }
                EditExerciseDragList {
                    objectName: "memberList"
                    width: parent.width
                    model: root.model.memberRows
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
