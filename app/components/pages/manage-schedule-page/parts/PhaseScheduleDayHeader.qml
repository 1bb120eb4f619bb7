import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.ManageSchedulePage

// The top of a day cell: the day's badge and, for a day with a routine, the "New" pill, the edit and remove
// buttons and the routine's name. The header of a routine is what is dragged to move or copy it.
Rectangle {
    id: root
    required property PhaseScheduleDayItemViewModel model

    implicitHeight: lines.implicitHeight + 2 * Theme.spacing.s
    color: root.model.hasRoutine ? Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.08)
                                 : Qt.rgba(Theme.background05.r, Theme.background05.g, Theme.background05.b, 0.5)
    opacity: handler.active ? 0.5 : 1

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Qt.rgba(Theme.foreground.r, Theme.foreground.g, Theme.foreground.b, 0.1)
    }

    Column {
        id: lines
        x: Theme.spacing.s
        y: Theme.spacing.s
        width: root.width - 2 * Theme.spacing.s
        spacing: Theme.spacing.xs
        RowLayout {
            width: parent.width
            spacing: Theme.spacing.xs
            Rectangle {
                implicitWidth: badge.implicitWidth + 2 * Theme.spacing.xs
                implicitHeight: badge.implicitHeight + 4
                radius: 4
                color: root.model.hasRoutine ? Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.15)
                                             : Qt.rgba(Theme.foreground.r, Theme.foreground.g, Theme.foreground.b, 0.08)
                Text {
                    id: badge
                    objectName: "dayBadge"
                    anchors.centerIn: parent
                    text: root.model.dayLabel
                    font: Theme.labelSmall.font
                    color: root.model.hasRoutine ? Theme.primaryAccent : Theme.textAlpha
                }
            }
            Rectangle {
                objectName: "newPill"
                visible: root.model.isNew
                implicitWidth: newText.implicitWidth + 2 * Theme.spacing.xs
                implicitHeight: newText.implicitHeight + 4
                radius: height / 2
                color: Theme.primaryAccent
                Text {
                    id: newText
                    anchors.centerIn: parent
                    text: Texts.program.editSchedulePage.phaseScheduleBuilder.newRoutine
                    font.pixelSize: 10
                    color: Theme.colorForBackground(Theme.primaryAccent)
                }
            }
            Item { Layout.fillWidth: true }
            PhaseScheduleHeaderButton {
                objectName: "editRoutine"
                visible: root.model.hasRoutine
                icon: "edit"
                onTapped: root.model.edit()
            }
            PhaseScheduleHeaderButton {
                objectName: "removeRoutine"
                visible: root.model.hasRoutine
                icon: "close"
                onTapped: root.model.remove()
            }
        }
        Text {
            objectName: "routineName"
            visible: root.model.hasRoutine
            width: parent.width
            text: root.model.routineName
            font: Theme.titleSmall.font
            color: Theme.text
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
        }
    }

    // What follows the pointer while the routine is dragged; it keeps the point where it was grabbed.
    RoutineDragPreview {
        id: preview
        objectName: "routineDragPreview"
        readonly property var dragPayload: root.model.dragPayload
        name: root.model.routineName !== "" ? root.model.routineName : root.model.dayLabel
        visible: handler.active
        Drag.active: handler.active
        Drag.keys: ["movara/builder-day"]
        Drag.hotSpot.x: handler.centroid.pressPosition.x
        Drag.hotSpot.y: handler.centroid.pressPosition.y
        states: State {
            when: handler.active
            ParentChange { target: preview; parent: root.Window.contentItem }
        }
    }
    DragHandler {
        id: handler
        objectName: "routineDragHandler"
        enabled: root.model.hasRoutine
        target: preview
        onActiveChanged: {
            if (!active) {
                preview.Drag.drop()
                preview.x = 0
                preview.y = 0
            }
        }
    }
}
