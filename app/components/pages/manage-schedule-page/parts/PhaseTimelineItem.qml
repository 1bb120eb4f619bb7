import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts

// One phase of the timeline: its marker and connector on the left, its box on the right. A template shows
// every phase alike; on a running program the current phase is accented and finished ones are checked.
Item {
    id: root
    required property var phase
    readonly property bool template: root.phase.isTemplate
    readonly property bool completed: !root.template && root.phase.isCompleted
    readonly property bool current: !root.template && root.phase.isCurrent
    readonly property color green: "#4CAF50"
    readonly property color onAccent: Theme.colorForBackground(Theme.primaryAccent)
    readonly property color faded: Theme.textAlpha

    objectName: "phaseTimelineItem_" + root.phase.number
    implicitHeight: box.implicitHeight + (root.phase.isLast ? 0 : 16)

    Item {
        id: marker
        width: 32
        height: parent.height
        Rectangle {
            id: circle
            anchors.horizontalCenter: parent.horizontalCenter
            width: 24; height: 24; radius: 12
            color: root.template ? Qt.rgba(root.faded.r, root.faded.g, root.faded.b, 0.5)
                 : root.completed ? root.green
                 : root.current ? Theme.primaryAccent
                 : Qt.rgba(root.faded.r, root.faded.g, root.faded.b, 0.3)
            border.width: root.current ? 3 : 0
            border.color: Theme.primaryAccent
            Loader {
                active: root.completed
                anchors.centerIn: parent
                sourceComponent: MaterialIcon { name: "check"; size: 14; color: root.onAccent }
            }
            Text {
                visible: !root.completed
                anchors.centerIn: parent
                text: root.phase.number
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: root.current ? root.onAccent : root.faded
            }
        }
        Rectangle {
            visible: !root.phase.isLast
            anchors.horizontalCenter: parent.horizontalCenter
            y: circle.height + 4
            width: 2
            height: Math.max(0, parent.height - y - 4)
            color: root.template ? Qt.rgba(root.faded.r, root.faded.g, root.faded.b, 0.2)
                 : root.completed ? root.green
                 : root.current ? Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.3)
                 : Qt.rgba(root.faded.r, root.faded.g, root.faded.b, 0.2)
        }
    }

    Rectangle {
        id: box
        x: marker.width + 12
        width: root.width - x
        implicitHeight: content.implicitHeight + 24
        radius: 12
        color: root.current ? Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.1) : Theme.background10
        border.width: root.current ? 1 : 0
        border.color: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.3)

        ColumnLayout {
            id: content
            x: 12
            y: 12
            width: box.width - 24
            spacing: 4
            // What only the current, a finished or a template's phase shows is made only for it.
            Loader {
                active: root.current
                visible: active
                sourceComponent: Rectangle {
                    implicitWidth: badge.implicitWidth + 12
                    implicitHeight: badge.implicitHeight + 4
                    radius: 4
                    color: Theme.primaryAccent
                    Text {
                        id: badge
                        anchors.centerIn: parent
                        text: Texts.program.currentPhase
                        font.pixelSize: 10
                        font.weight: Font.DemiBold
                        color: root.onAccent
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Label {
                    Layout.fillWidth: true
                    text: root.phase.title
                    font.weight: Font.DemiBold
                    color: root.completed ? root.faded : Theme.text
                    wrapMode: Text.Wrap
                }
                Rectangle {
                    visible: root.phase.weeksText.length > 0
                    implicitWidth: chip.implicitWidth + 12
                    implicitHeight: chip.implicitHeight + 6
                    radius: 8
                    color: Theme.background05
                    Row {
                        id: chip
                        anchors.centerIn: parent
                        spacing: 4
                        MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "calendar_today"; size: 12; color: root.faded }
                        Text { text: root.phase.weeksText; font: Theme.labelSmall.font; color: root.faded }
                    }
                }
            }
            Label {
                visible: root.phase.subtitle.length > 0
                Layout.fillWidth: true
                text: root.phase.subtitle
                font: Theme.bodySmall.font
                color: root.faded
                wrapMode: Text.Wrap
            }
            Loader {
                active: root.template && root.phase.workoutsText.length > 0
                visible: active
                sourceComponent: Label {
                    text: root.phase.workoutsText
                    font: Theme.bodySmall.font
                    color: root.faded
                }
            }
            Loader {
                active: root.current
                visible: active
                Layout.fillWidth: true
                Layout.topMargin: 4
                sourceComponent: Column {
                    spacing: 4
                    RowLayout {
                        width: parent.width
                        spacing: 8
                        Rectangle {
                            Layout.fillWidth: true
                            implicitHeight: 6
                            radius: 4
                            color: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.2)
                            Rectangle {
                                width: parent.width * Math.max(0, Math.min(1, root.phase.progress))
                                height: parent.height
                                radius: 4
                                color: Theme.primaryAccent
                            }
                        }
                        Text { text: root.phase.percentText; font.weight: Font.DemiBold; color: Theme.primaryAccent }
                    }
                    Label {
                        text: root.phase.completedText
                        font: Theme.bodySmall.font
                        color: root.faded
                    }
                }
            }
            Loader {
                active: root.completed
                visible: active
                sourceComponent: Row {
                    spacing: 4
                    MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "check"; size: 14; color: root.green }
                    Text { text: Texts.program.completed; font.weight: Font.Medium; color: root.green }
                }
            }
        }
    }
}
