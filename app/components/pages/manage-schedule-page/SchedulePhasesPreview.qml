import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.ManageSchedulePage

// The program's phases as a vertical timeline; nothing with fewer than two phases.
ColumnLayout {
    id: root
    objectName: "schedulePhasesPreview"
    required property PersonalProgramPageViewModel model

    visible: root.model.phaseTimeline.length > 0
    spacing: 0

    SectionHeading { Layout.fillWidth: true; Layout.topMargin: 8; title: root.model.phasesHeading }
    // The phases stand in a plain column: a layout holding the repeated phases directly could go on to size
    // a phase the repeater had just destroyed, and the App crashed as the schedule's page opened.
    Column {
        id: phasesColumn
        Layout.fillWidth: true
        Repeater {
            model: root.model.phaseTimeline
            delegate: PhaseTimelineItem {
                required property var modelData
                x: 8
                width: phasesColumn.width - 16
                phase: modelData
            }
        }
    }
}
