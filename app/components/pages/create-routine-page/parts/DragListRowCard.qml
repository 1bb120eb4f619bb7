import QtQuick
import Movara.CreateRoutinePage

// A base exercise row's full card, as the list's forms make it: the card showing what its row holds and
// telling the row what the user asked of it.
DragListExerciseCard {
    id: form
    // The row that makes this form: a loader is its parent before any binding runs, and stops its bindings
    // before it lets it go.
    readonly property var row: form.parent
    objectName: "fullCard"
    exercise: form.row.exercise
    setCountOverwrite: form.row.setCountOverwrite
    isPreview: form.row.isPreview
    canDelete: form.row.canDelete
    isCompact: form.row.isCompact
    onTapped: form.row.editRequested()
    onDeleteRequested: form.row.deleteRequested()
    onReorderHintRequested: form.row.reorderHintRequested()
}
