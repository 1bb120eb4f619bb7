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
    Repeater {
        model: root.model.phaseTimeline
        delegate: PhaseTimelineItem {
            required property var modelData
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            phase: modelData
        }
    }
}
