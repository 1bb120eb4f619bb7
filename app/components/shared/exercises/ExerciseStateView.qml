import QtQuick
import Movara.Shared

// The tempo phases of the running set side by side, the phase in progress draining as its countdown runs.
// An empty row when the exercise has no tempo timings.
Row {
    id: root
    /// exerciseStateIconLook values, in phase order.
    required property var icons
    property real iconSize: 40

    Repeater {
        model: root.icons
        ExerciseStateIcon {
            required property var modelData
            icon: modelData
            size: root.iconSize
        }
    }
}
