import QtQuick
import Movara.WorkoutFinishPage
import Movara.WorkoutLogPage

// The workout's note, labelled; edits stay in the shown workout.
Item {
    id: root
    required property WorkoutLogViewModel model
    property bool shown: false

    objectName: "workoutLogNote"
    visible: root.shown
    implicitHeight: root.shown && note.item ? note.item.implicitHeight : 0

    Loader {
        id: note
        width: root.width
        active: root.shown && root.model.noteFields !== null
        sourceComponent: WorkoutNote { fields: root.model.noteFields; label: root.model.noteLabel }
    }
}
