import QtQuick
import Movara.ManageSchedulePage
import Movara.Shared

// The phase and mode drop-downs of a volume view, dense on the foreground colour; the phase one only when
// the schedule has more than one phase. The editing page's view puts the mode first.
Row {
    id: root
    required property ProgramVolumeViewModel model
    /// The room the row may take; it keeps its fields' width and starts at the left.
    required property real availableWidth
    readonly property real fieldWidth: Math.min(220, (root.availableWidth - root.spacing) / 2)

    width: implicitWidth
    spacing: 8
    layoutDirection: root.model.countsRoutines ? Qt.RightToLeft : Qt.LeftToRight

    MyDropdownButtonFormField {
        objectName: "phaseDropDown"
        visible: !root.model.singlePhase
        width: root.fieldWidth
        showLabel: false
        fillColor: Theme.foreground
        verticalPadding: 4
        items: root.model.phaseOptions
        value: root.model.phaseValue
        onEdited: value => root.model.selectPhase(value)
    }
    MyDropdownButtonFormField {
        objectName: "modeDropDown"
        width: root.fieldWidth
        showLabel: false
        fillColor: Theme.foreground
        verticalPadding: 4
        items: root.model.modeOptions
        value: root.model.modeValue
        onEdited: value => root.model.selectVolumeMode(value)
    }
}
