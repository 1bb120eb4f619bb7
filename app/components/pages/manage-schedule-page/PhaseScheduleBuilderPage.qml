import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.ManageSchedulePage

// The phase schedule builder: the phase's weeks of seven day cells, the bottom bar with the week controls and
// the individual-editing switch, and the sidebar of libraries whose routines and exercises are dragged onto
// days. The back button always asks whether to save.
Item {
    id: root
    objectName: "phaseScheduleBuilderPage"
    required property PhaseScheduleBuilderPageViewModel model

    Rectangle { anchors.fill: parent; color: Theme.background00 }

    RowLayout {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 56
        spacing: Theme.spacing.s
        ToolButton {
            objectName: "backButton"
            contentItem: MaterialIcon { name: "arrow_back"; size: Theme.sizes.iconMedium; color: Theme.text }
            onClicked: root.model.back()
        }
        Text {
            objectName: "pageTitle"
            Layout.fillWidth: true
            text: root.model.title
            color: Theme.text
            font: Theme.titleMedium.font
            elide: Text.ElideRight
        }
        ToolButton {
            objectName: "doneButton"
            contentItem: MaterialIcon { name: "check"; size: Theme.sizes.iconMedium; color: Theme.text }
            onClicked: root.model.save()
        }
        ToolButton {
            objectName: "sidebarToggle"
            ToolTip.visible: hovered
            ToolTip.text: root.model.sidebarHidden ? Texts.program.editSchedulePage.phaseScheduleBuilder.showSidebar
                                                   : Texts.program.editSchedulePage.phaseScheduleBuilder.hideSidebar
            contentItem: MaterialIcon {
                name: root.model.sidebarHidden ? "menu_open" : "menu"
                size: Theme.sizes.iconMedium
                color: Theme.text
            }
            onClicked: root.model.toggleSidebar()
        }
    }

    BusyIndicator {
        objectName: "loading"
        anchors.centerIn: parent
        visible: !root.model.isLoaded
        running: visible
    }

    RowLayout {
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        visible: root.model.isLoaded
        spacing: 0

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0
            ListView {
                id: weeks
                objectName: "weekRows"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                spacing: 16
                topMargin: Theme.spacing.m
                bottomMargin: Theme.spacing.m
                model: root.model
                delegate: PhaseScheduleWeekRow {
                    required property int index
                    required property string title
                    required property var days
                    x: Theme.spacing.m
                    width: weeks.width - 2 * Theme.spacing.m
                    page: root.model
                    weekTitle: title
                    weekDays: days
                }
            }
            PhaseScheduleBottomBar {
                Layout.fillWidth: true
                model: root.model
            }
        }

        PhaseScheduleSidebar {
            Layout.fillHeight: true
            Layout.preferredWidth: root.model.sidebarHidden ? 0 : 350
            model: root.model
            Behavior on Layout.preferredWidth { NumberAnimation { duration: 200 } }
        }
    }
}
