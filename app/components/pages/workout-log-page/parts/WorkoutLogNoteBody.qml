import QtQuick
import Movara.WorkoutFinishPage

// The note dialog's body: the note field without its label.
WorkoutNote {
    required property WorkoutTextFieldsViewModel model
    width: 420
    fields: model
}
