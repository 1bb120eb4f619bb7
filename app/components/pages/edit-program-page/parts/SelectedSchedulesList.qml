import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.EditProgramPage

// The program's schedules in their order: drag a row by its handle to move it, open or remove it. The list
// scrolls by itself and makes only the rows in view, so a program of a thousand schedules opens as fast as a
// few; what follows the list on a page goes into `footer`.
Item {
    id: root
    objectName: "selectedSchedules"
    required property EditProgramPageViewModel model
    property alias footer: rows.footer
    readonly property real rowHeight: 72

    PlaceKeepingListView {
        id: rows
        objectName: "scheduleRows"
        anchors.fill: parent
        clip: true
        topMargin: Theme.spacing.m
        bottomMargin: Theme.spacing.m
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        model: root.model.scheduleRows

        header: Column {
            x: Theme.spacing.m
            width: rows.width - 2 * Theme.spacing.m
            spacing: Theme.spacing.s
            bottomPadding: Theme.spacing.s
            SelectionHeader {
                width: parent.width
                title: Texts.program.editProgramPage.programSchedules
                action: Texts.program.editProgramPage.selectIncludedSchedules
                onPick: root.model.openSchedulePicker()
            }
            // Made only while the list is empty: a program of many schedules never needs it.
            Loader {
                width: parent.width
                active: rows.count === 0
                sourceComponent: EmptySelection {
                    icon: "calendar_today"
                    title: Texts.program.editProgramPage.noSchedulesSelected
                    hint: Texts.program.editProgramPage.noSchedulesSelectedHint
                }
            }
        }

        delegate: Item {
            id: row
            required property var modelData
            required property int index
            objectName: "scheduleRow_" + index
            width: rows.width
            height: root.rowHeight
            z: handle.drag.active ? 2 : 1

            // The card's look as a plain rounded box: a thousand rows make no card frames of their own.
            Rectangle {
                id: card
                radius: 20
                color: Theme.background10
                x: Theme.spacing.m
                width: row.width - 2 * Theme.spacing.m
                height: root.rowHeight - Theme.spacing.s
                Column {
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.spacing.m
                    anchors.right: actions.left
                    anchors.rightMargin: Theme.spacing.s
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        objectName: "scheduleTitle"
                        width: parent.width
                        text: row.modelData.title
                        font: Theme.titleSmall.font
                        color: Theme.text
                        elide: Text.ElideRight
                    }
                    Text { text: row.modelData.kind; font: Theme.bodySmall.font; color: Theme.mutedText }
                }
                Row {
                    id: actions
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spacing.s
                    anchors.verticalCenter: parent.verticalCenter
                    RowIconButton {
                        objectName: "openSchedule"
                        icon: "edit"
                        tip: Texts.program.editProgramPage.openSchedule
                        onClicked: root.model.openSchedule(row.modelData.id)
                    }
                    RowIconButton {
                        objectName: "removeSchedule"
                        icon: "close"
                        tip: Texts.program.editProgramPage.removeFromProgram
                        onClicked: rows.keepingPlace(() => root.model.removeSchedule(row.modelData.id))
                    }
                    MaterialIcon {
                        objectName: "dragHandle"
                        anchors.verticalCenter: parent.verticalCenter
                        name: "menu"
                        size: Theme.sizes.iconMedium
                        color: Theme.mutedText
                        MouseArea {
                            id: handle
                            anchors.fill: parent
                            cursorShape: Qt.OpenHandCursor
                            preventStealing: true
                            // The card moves inside its row, which the list keeps in place; rows stay where the
                            // model puts them, so only the drop reorders.
                            drag.target: card
                            drag.axis: Drag.YAxis
                            drag.minimumY: -row.index * root.rowHeight
                            drag.maximumY: (rows.count - 1 - row.index) * root.rowHeight
                            onReleased: {
                                const to = row.index + Math.round(card.y / root.rowHeight)
                                card.y = 0
                                rows.keepingPlace(() => root.model.moveSchedule(row.index, to))
                            }
                        }
                    }
                }
            }
        }
    }
}
