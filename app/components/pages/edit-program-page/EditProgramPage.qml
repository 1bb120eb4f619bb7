import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.EditProgramPage

// The program editor: three tabs on narrow windows, the general panel beside the two lists on wide ones,
// the Save action in the app bar and the two pickers.
Page {
    id: root
    objectName: "editProgramPage"
    required property EditProgramPageViewModel model
    readonly property bool wide: !Responsive.isMediumScreen(root.width)
    readonly property bool editing: root.model.status === EditProgramPageViewModel.Editing

    background: Rectangle { color: Theme.background00 }

    header: Column {
        ToolBar {
            objectName: "editProgramAppBar"
            width: parent.width
            Material.background: Theme.appBarBackground
            RowLayout {
                anchors.fill: parent
                ToolButton {
                    objectName: "editProgramBack"
                    contentItem: MaterialIcon { name: "arrow_back"; size: Theme.sizes.iconMedium; color: Theme.text }
                    onClicked: root.model.leave()
                }
                Text {
                    objectName: "editProgramTitle"
                    Layout.fillWidth: true
                    text: root.model.title
                    font: Theme.appBarTitle.font
                    color: Theme.appBarTitle.color
                    elide: Text.ElideRight
                }
                ToolButton {
                    objectName: "saveProgram"
                    visible: root.editing
                    enabled: root.model.canSave
                    ToolTip.visible: hovered
                    ToolTip.text: Texts.program.editProgramPage.saveProgram
                    contentItem: MaterialIcon {
                        name: "check"
                        size: Theme.sizes.iconMedium
                        color: parent.enabled ? Theme.text : Theme.faintText
                    }
                    onClicked: root.model.saveProgram()
                }
            }
        }
        TabBar {
            id: tabs
            objectName: "editProgramTabs"
            width: parent.width
            visible: root.editing && !root.wide
            height: visible ? implicitHeight : 0
            Material.background: Theme.appBarBackground
            Material.foreground: Theme.text
            Material.accent: Theme.primaryAccent
            TabButton { objectName: "generalTabButton"; text: Texts.program.editProgramPage.general }
            TabButton { objectName: "schedulesTabButton"; text: Texts.program.editProgramPage.schedules }
            TabButton { objectName: "lecturesTabButton"; text: Texts.program.editProgramPage.lectures }
        }
    }

    BusyIndicator {
        objectName: "editProgramLoading"
        anchors.centerIn: parent
        visible: root.model.status === EditProgramPageViewModel.Loading
        running: visible
    }

    ProgramEditorNotFound {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacing.l, 480)
        visible: root.model.status === EditProgramPageViewModel.NotFound
    }

    StackLayout {
        objectName: "editProgramNarrowBody"
        anchors.fill: parent
        visible: root.editing && !root.wide
        currentIndex: tabs.currentIndex
        GeneralTab { model: root.model }
        SelectedSchedulesList { model: root.model }
        ScrollingSection {
            SelectedLecturesList { width: parent.width; model: root.model }
        }
    }

    RowLayout {
        objectName: "editProgramWideBody"
        anchors.fill: parent
        visible: root.editing && root.wide
        spacing: 0
        Rectangle {
            Layout.preferredWidth: 400
            Layout.fillHeight: true
            color: Theme.background10
            GeneralTab {
                anchors.fill: parent
                anchors.rightMargin: 2
                model: root.model
            }
            Rectangle { anchors.right: parent.right; width: 2; height: parent.height; color: Theme.foreground }
        }
        // One scrolling view: the lectures follow the schedules, whose list makes only the rows in view.
        SelectedSchedulesList {
            id: wideSchedules
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: root.model
            footer: Item {
                width: wideSchedules.width
                height: lectures.height + 25
                SelectedLecturesList {
                    id: lectures
                    x: Theme.spacing.m
                    y: 25
                    width: parent.width - 2 * Theme.spacing.m
                    model: root.model
                }
            }
        }
    }

    SchedulePickerDialog { model: root.model }
    LecturePickerDialog { model: root.model }
}
