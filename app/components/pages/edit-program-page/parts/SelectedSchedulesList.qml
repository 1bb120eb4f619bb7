import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.EditProgramPage

// The program's schedules in their order: drag a row by its handle to move it, open or remove it.
Column {
    id: root
    objectName: "selectedSchedules"
    required property EditProgramPageViewModel model
    readonly property real rowHeight: 72
    spacing: Theme.spacing.s

    SelectionHeader {
        width: root.width
        title: Texts.program.editProgramPage.programSchedules
        action: Texts.program.editProgramPage.selectIncludedSchedules
        onPick: root.model.openSchedulePicker()
    }

    EmptySelection {
        width: root.width
        visible: root.model.scheduleRows.length === 0
        icon: "calendar_today"
        title: Texts.program.editProgramPage.noSchedulesSelected
        hint: Texts.program.editProgramPage.noSchedulesSelectedHint
    }

    Item {
        id: rows
        width: root.width
        height: root.model.scheduleRows.length * root.rowHeight
        Repeater {
            model: root.model.scheduleRows
            delegate: MyCard {
                id: card
                required property var modelData
                required property int index
                objectName: "scheduleRow_" + index
                width: rows.width
                height: root.rowHeight - Theme.spacing.s
                y: index * root.rowHeight
                z: handle.drag.active ? 2 : 1
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.spacing.m
                    anchors.rightMargin: Theme.spacing.s
                    Column {
                        Layout.fillWidth: true
                        Text {
                            objectName: "scheduleTitle"
                            width: parent.width
                            text: card.modelData.title
                            font: Theme.titleSmall.font
                            color: Theme.text
                            elide: Text.ElideRight
                        }
                        Text { text: card.modelData.kind; font: Theme.bodySmall.font; color: Theme.mutedText }
                    }
                    ToolButton {
                        objectName: "openSchedule"
                        ToolTip.visible: hovered
                        ToolTip.text: Texts.program.editProgramPage.openSchedule
                        contentItem: MaterialIcon { name: "edit"; size: Theme.sizes.iconMedium; color: Theme.text }
                        onClicked: root.model.openSchedule(card.modelData.id)
                    }
                    ToolButton {
                        objectName: "removeSchedule"
                        ToolTip.visible: hovered
                        ToolTip.text: Texts.program.editProgramPage.removeFromProgram
                        contentItem: MaterialIcon { name: "close"; size: Theme.sizes.iconMedium; color: Theme.text }
                        onClicked: root.model.removeSchedule(card.modelData.id)
                    }
                    MaterialIcon {
                        objectName: "dragHandle"
                        name: "menu"
                        size: Theme.sizes.iconMedium
                        color: Theme.mutedText
                        MouseArea {
                            id: handle
                            anchors.fill: parent
                            cursorShape: Qt.OpenHandCursor
                            drag.target: card
                            drag.axis: Drag.YAxis
                            drag.minimumY: 0
                            drag.maximumY: rows.height - root.rowHeight
                            onReleased: {
                                const to = Math.round(card.y / root.rowHeight)
                                // The drag broke the row's place binding; a drop on its own place keeps it.
                                card.y = Qt.binding(() => card.index * root.rowHeight)
                                root.model.moveSchedule(card.index, to)
                            }
                        }
                    }
                }
            }
        }
    }
}
