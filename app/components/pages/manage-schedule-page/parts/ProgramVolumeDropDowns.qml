import QtQuick
import Movara.ManageSchedulePage
import Movara.Shared

// The phase and mode drop-downs of a volume view, dense on the foreground colour; the phase one only when
// the schedule has more than one phase. The editing page's view puts the mode first. Each is made when the
// user first reaches for it; until then its face shows the model's choice.
Row {
    id: root
    required property ProgramVolumeViewModel model
    /// The room the row may take; it keeps its fields' width and starts at the left.
    required property real availableWidth
    readonly property real fieldWidth: Math.min(220, (root.availableWidth - root.spacing) / 2)

    width: implicitWidth
    spacing: 8
    layoutDirection: root.model.countsRoutines ? Qt.RightToLeft : Qt.LeftToRight

    LazyDropdownField {
        objectName: "phaseDropDown"
        visible: !root.model.singlePhase
        width: root.fieldWidth
        fillColor: Theme.foreground
        verticalPadding: 4
        items: root.model.phaseOptions
        value: root.model.phaseValue
        valueText: root.model.phaseText
        onEdited: value => root.model.selectPhase(value)
    }
    LazyDropdownField {
        objectName: "modeDropDown"
        width: root.fieldWidth
        fillColor: Theme.foreground
        verticalPadding: 4
        items: root.model.modeOptions
        value: root.model.modeValue
        valueText: root.model.modeText
        onEdited: value => root.model.selectVolumeMode(value)
    }
}
