import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.ManageSchedulePage

// The builder's bottom bar: the size of the phase with the count of routines made here, the
// individual-editing switch that Shift turns on while held, and the week controls.
Rectangle {
    id: root
    required property PhaseScheduleBuilderPageViewModel model
    readonly property var texts: Texts.program.editSchedulePage.phaseScheduleBuilder

    implicitHeight: 64
    color: Theme.background05

    Rectangle { width: parent.width; height: 1; color: Qt.rgba(Theme.foreground.r, Theme.foreground.g, Theme.foreground.b, 0.1) }

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.spacing.m; rightMargin: Theme.spacing.m }
        spacing: Theme.spacing.m

        Rectangle {
            implicitWidth: pill.implicitWidth + 2 * Theme.spacing.m
            implicitHeight: 32
            radius: 16
            color: Theme.background10
            Row {
                id: pill
                anchors.centerIn: parent
                spacing: Theme.spacing.s
                MaterialIcon { name: "calendar_today"; size: Theme.sizes.iconSmall; color: Theme.textAlpha }
                Text { objectName: "summaryText"; text: root.model.summaryText; color: Theme.text; font: Theme.labelLarge.font }
                Text {
                    objectName: "newRoutinesText"
                    visible: text !== ""
                    text: root.model.newRoutinesText
                    color: Theme.primaryAccent
                    font: Theme.labelLarge.font
                }
            }
        }

        Item { Layout.fillWidth: true }

        Row {
            spacing: Theme.spacing.s
            HoverHandler { id: switchHover }
            ToolTip.visible: switchHover.hovered
            ToolTip.text: root.texts.modifyIndividuallyTooltip
            Column {
                anchors.verticalCenter: parent.verticalCenter
                Text { text: root.texts.modifyIndividually; color: Theme.text; font: Theme.labelLarge.font }
                Text {
                    objectName: "holdShiftText"
                    text: root.texts.holdShift
                    font.pixelSize: 10
                    color: root.model.shiftHeld ? Theme.primaryAccent
                                                : Qt.rgba(Theme.textAlpha.r, Theme.textAlpha.g, Theme.textAlpha.b, 0.5)
                }
            }
            KitSwitch {
                objectName: "modifySwitch"
                anchors.verticalCenter: parent.verticalCenter
                checked: root.model.modifySwitchOn
                enabled: !root.model.shiftHeld
                onToggled: root.model.setModifyRoutinesIndividually(checked)
            }
        }

        WeekControls {
            objectName: "weekControls"
            showRemove: root.model.showsRemoveWeek
            showCopy: root.model.showsCopyWeek
            onAddWeek: root.model.addWeek()
            onRemoveWeek: root.model.removeLastWeek()
            onCopyLastWeek: root.model.copyLastWeek()
        }
    }
}
