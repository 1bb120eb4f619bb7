import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.ContentCards

// The programs the user runs: "Your Programs" and a progress tile per program, each leading to its page.
// Nothing while the user runs none.
Column {
    id: root
    required property bool hasPrograms

    objectName: "programCards"
    visible: root.hasPrograms
    spacing: Theme.spacing.s

    SectionHeader {
        width: root.width
        text: Texts.app.yourPrograms
    }
    ScheduleStatusesProgressPreview {
        objectName: "runningProgramCards"
        width: root.width
    }
}
