import QtQuick
import Movara.Shared

// The info chips of one exercise slot, wrapped: sets, prescription or goal, rest or EMOM interval, or a
// warm-up block's content. The goal chip opens the prescription's explanation.
Flow {
    id: root
    required property var exercise
    property var setCount: undefined
    property bool showSetCount: true
    property bool showRest: true
    property bool inverseForegroundColor: false
    property bool compact: false
    property ExerciseViewActions actions: null

    spacing: root.compact ? 4 : 8

    Repeater {
        objectName: "infoItems"
        model: ExerciseViews.infoItems(root.exercise, root.setCount, root.showSetCount, root.showRest,
                                       root.inverseForegroundColor, root.compact)
        delegate: InfoChipItem {
            required property var modelData
            chip: modelData
            onTapped: if (root.actions) root.actions.openPrescriptionExplanation(root.exercise)
        }
    }
}
