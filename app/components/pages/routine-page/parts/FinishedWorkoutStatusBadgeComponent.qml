import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.RoutinePage

// The status strip of the program day: finished (its log a tap away), skipped, or missed with "Mark Completed".
MyCard {
    id: root
    objectName: "dayStatusBadge"
    required property finishedWorkoutStatusBadge badge
    readonly property bool missed: root.badge.isMissed
    readonly property color tone: root.missed ? Theme.error : Theme.success

    signal openLog()
    signal markCompleted()

    visible: root.badge.visible
    x: Theme.spacing.l
    width: parent ? parent.width - 2 * Theme.spacing.l : implicitWidth
    height: visible ? row.implicitHeight + 2 * Theme.spacing.m : 0
    color: Qt.alpha(root.tone, 0.15)
    tappable: root.badge.opensLog
    onTapped: root.openLog()

    Row {
        id: row
        x: Theme.spacing.m
        y: Theme.spacing.m
        width: root.width - 2 * Theme.spacing.m
        spacing: Theme.spacing.s
        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.missed ? "radio_button_unchecked" : "task_alt"
            color: root.tone
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 40 - (markButton.visible ? markButton.width : 0) - (arrow.visible ? arrow.width : 0)
            HelpItem {
                objectName: "badgeHelp"
                hideIndicator: !root.missed
                disabled: !root.missed
                helpTitle: root.badge.helpTitle
                helpText: root.badge.helpText
                Label {
                    objectName: "badgeTitle"
                    text: root.badge.title
                    color: root.tone
                    font: Theme.labelLarge.font
                }
            }
            Label {
                objectName: "badgeDateLine"
                visible: root.badge.dateLine.length > 0
                text: root.badge.dateLine
                color: Theme.textAlpha
                font: Theme.bodySmall.font
            }
        }
        Button {
            id: markButton
            objectName: "markCompleted"
            visible: root.missed
            flat: true
            text: root.badge.markCompletedText
            Material.foreground: Theme.success
            onClicked: root.markCompleted()
        }
        MaterialIcon {
            id: arrow
            objectName: "badgeArrow"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.badge.opensLog
            name: "arrow_forward_ios"
            size: Theme.sizes.iconSmall
            color: root.tone
        }
    }
}
