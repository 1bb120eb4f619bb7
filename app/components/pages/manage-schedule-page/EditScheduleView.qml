import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.ContentCards
import Movara.ManageSchedulePage

// The schedule editor's body: the title, tags and options, then the editable template schedule or the
// running program's overview; from 1200 pixels a coach sees side panels with the client, the template's
// clients and the routine library.
Item {
    id: root
    objectName: "editScheduleView"
    required property SchedulePageViewModel model
    readonly property EditScheduleViewModel editor: root.model.editor

    Binding { target: root.editor; property: "windowWidth"; value: root.Window.width }

    Label {
        objectName: "programNotFound"
        visible: root.editor.scheduleNotFound
        anchors.centerIn: parent
        text: Texts.program.editSchedulePage.programNotFound
        font: Theme.titleMedium.font
        color: Theme.text
    }

    RowLayout {
        objectName: "editScheduleBody"
        visible: !root.editor.scheduleNotFound
        anchors.fill: parent
        spacing: 0
        opacity: root.editor.isSkeleton ? 0.4 : 1

        SidePanel {
            objectName: "clientPanel"
            visible: root.editor.showClientPanel
            Layout.preferredWidth: 350
            Flickable {
                anchors.fill: parent
                anchors.margins: Theme.spacing.m
                contentHeight: clientPanelBlock.implicitHeight
                clip: true
                ClientScheduleBlock { id: clientPanelBlock; width: parent.width; model: root.editor }
            }
        }

        Flickable {
            id: main
            objectName: "editScheduleMain"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: column.implicitHeight + 2 * Theme.spacing.l
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            // A drag of a day or a phase must not scroll the page away under the pointer.
            interactive: !root.editor.reorderMode
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: column
                x: Math.max(Theme.spacing.l, (main.width - width) / 2)
                y: Theme.spacing.l
                width: Math.min(main.width - 2 * Theme.spacing.l, 800)
                spacing: Theme.spacing.m

                ClientScheduleBlock {
                    visible: root.editor.showClientBlockInline
                    Layout.fillWidth: true
                    model: root.editor
                }

                RowLayout {
                    Layout.fillWidth: true
                    Text {
                        objectName: "editScheduleBodyTitle"
                        Layout.fillWidth: true
                        text: root.editor.title
                        font.family: Theme.titleLarge.font.family
                        font.weight: Theme.titleLarge.font.weight
                        font.pixelSize: 20
                        minimumPixelSize: 12
                        fontSizeMode: Text.HorizontalFit
                        color: Theme.text
                        maximumLineCount: 1
                    }
                    ToolButton {
                        objectName: "editTitleButton"
                        visible: root.editor.canEditTitle
                        contentItem: MaterialIcon { name: "edit"; size: 20; color: Theme.text }
                        onClicked: root.model.openEditProgramDialog()
                    }
                }
                ProgramTagsRow {
                    objectName: "editScheduleTags"
                    Layout.fillWidth: true
                    tags: root.editor.record.tags
                    schedule: root.editor.record
                }

                ScheduleOptionsComponentNew {
                    Layout.fillWidth: true
                    model: root.editor.options
                }

                Loader {
                    objectName: "programPreview"
                    active: root.editor.programId !== ""
                    visible: active
                    Layout.fillWidth: true
                    Layout.preferredHeight: 150
                    sourceComponent: ProgramPreviewCard { programId: root.editor.programId }
                }

                // Editing the template.
                SectionHeading {
                    visible: root.editor.reorderMode
                    Layout.fillWidth: true
                    title: Texts.program.editSchedulePage.templateSchedule
                }
                EditTemplateInfoCard {
                    visible: root.editor.reorderMode
                    Layout.fillWidth: true
                    onDone: root.editor.options.finishScheduleEditing()
                }
                MyCard {
                    objectName: "changesBeforeCurrentDayWarning"
                    visible: root.editor.showChangesWarning
                    Layout.fillWidth: true
                    implicitHeight: warningRow.implicitHeight + 24
                    color: Qt.rgba(1, 0.6, 0, 0.15)
                    RowLayout {
                        id: warningRow
                        x: 12
                        y: 12
                        width: parent ? parent.width - 24 : 0
                        spacing: 8
                        MaterialIcon { name: "warning"; size: 20; color: "orange" }
                        Text {
                            Layout.fillWidth: true
                            text: Texts.program.editSchedulePage.changesBeforeCurrentDayWarning
                            font: Theme.bodyMedium.font
                            color: Theme.text
                            wrapMode: Text.Wrap
                        }
                    }
                }

                // The running program's overview.
                UpcomingRoutinesList {
                    visible: !root.editor.reorderMode && root.editor.showUpcoming && root.model.personalProgram.upcomingRoutines.length > 0
                    Layout.fillWidth: true
                    model: root.model.personalProgram
                    host: root.model.dayHost
                }
                Loader {
                    objectName: "inlineTemplateClients"
                    active: root.editor.showClientsInline && root.editor.clients !== null
                    visible: active
                    Layout.fillWidth: true
                    sourceComponent: ActiveSchedulesForTemplateListComponent { model: root.editor.clients }
                }
                SchedulePhasesPreview {
                    // Its own rule (two phases or more) stands beside the editor's.
                    visible: !root.editor.reorderMode && root.model.personalProgram.phaseTimeline.length > 0
                    Layout.fillWidth: true
                    model: root.model.personalProgram
                }
                RowLayout {
                    objectName: "calendarHeader"
                    visible: !root.editor.reorderMode && root.editor.showCalendar
                    Layout.fillWidth: true
                    SectionHeading { Layout.fillWidth: true; title: Texts.program.fullSchedule }
                    ToolButton {
                        objectName: "calendarEditButton"
                        contentItem: MaterialIcon { name: root.editor.options.editIcon; size: 20; color: Theme.text }
                        onClicked: root.editor.calendarEdit()
                    }
                }
                ScheduleCalendar {
                    visible: !root.editor.reorderMode && root.editor.showCalendar
                    Layout.fillWidth: true
                    Layout.maximumWidth: 560
                    model: root.model.calendar
                    host: root.model.dayHost
                }
                SectionHeading {
                    objectName: "fullScheduleHeading"
                    visible: !root.editor.reorderMode && root.editor.showFullSchedule
                    Layout.fillWidth: true
                    title: Texts.program.fullSchedule
                }
                ScheduleView {
                    visible: root.editor.reorderMode || root.editor.showFullSchedule
                    Layout.fillWidth: true
                    model: root.model.scheduleView
                    windowWidth: root.Window.width
                }
                ProgramVolumeAnatomyView {
                    objectName: "programVolumeView"
                    visible: !root.editor.reorderMode && root.model.programVolume.hasVolume
                    Layout.fillWidth: true
                    model: root.model.programVolume
                }
                Item { Layout.preferredHeight: root.height * 0.3; Layout.fillWidth: true }
            }
        }

        SidePanel {
            objectName: "templateClientsPanel"
            visible: root.editor.showClientsPanel
            Layout.preferredWidth: 500
            Loader {
                anchors.fill: parent
                anchors.margins: Theme.spacing.s
                active: root.editor.clients !== null
                sourceComponent: Item {
                    ActiveSchedulesForTemplateListComponent {
                        width: parent.width
                        maximumListHeight: parent.height - 64
                        model: root.editor.clients
                    }
                }
            }
        }

        SidePanel {
            objectName: "libraryPanel"
            visible: root.editor.showLibraryPanel
            Layout.preferredWidth: 500
            RoutineLibraryPanel { anchors.fill: parent; model: root.editor }
        }
    }

    Loader {
        objectName: "editProgramDialogLoader"
        active: root.model.editProgramDialog !== null
        sourceComponent: EditProgramDialog {
            parent: Overlay.overlay
            model: root.model.editProgramDialog
            Component.onCompleted: open()
        }
    }
}
