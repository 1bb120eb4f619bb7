import QtQuick
import Movara.Shared
import Movara.ContentCards

// The schedules and lectures badges of a program, in that order; a badge without a count is left out.
Row {
    id: root
    required property programRecord program
    spacing: 6
    InfoBadge {
        objectName: "schedulesBadge"
        visible: root.program.schedulesText.length > 0
        icon: "schedule"
        text: root.program.schedulesText
        fill: "#E62196F3"
    }
    InfoBadge {
        objectName: "lecturesBadge"
        visible: root.program.lecturesText.length > 0
        icon: "school"
        text: root.program.lecturesText
        fill: "#E64CAF50"
    }
}
