import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.ContentCards

// The tile of one running schedule: its title with a "View" link, the bar of its current phase and its tag
// row; while its next cycle is generated a waiting row that ignores taps. A tap opens the program's or the
// schedule's page, and `changeRequested` follows once that page is closed.
Rectangle {
    id: root
    required property scheduleRecord schedule

    readonly property bool skeleton: root.schedule.isSkeleton

    signal changeRequested()

    implicitWidth: 400
    implicitHeight: (root.schedule.isUpdating ? updating.implicitHeight : content.implicitHeight) + 24
    color: Theme.background10

    ScheduleProgressViewModel {
        id: vm
        schedule: root.schedule
        onReturned: root.changeRequested()
    }

    TapHandler {
        objectName: "scheduleTileTap"
        enabled: !root.schedule.isUpdating
        onTapped: vm.open()
    }

    // The waiting row and its spinner are made only while a cycle is generated, which is seldom.
    Loader {
        id: updating
        active: root.schedule.isUpdating
        visible: active
        x: 12
        y: 12
        width: root.width - 24
        sourceComponent: Row {
            objectName: "scheduleUpdating"
            spacing: 8
            Text {
                objectName: "scheduleUpdatingTitle"
                width: parent.width - waitText.implicitWidth - 25 - 16
                anchors.verticalCenter: parent.verticalCenter
                text: root.schedule.title
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.text
                font: Theme.titleSmall.font
            }
            Text {
                id: waitText
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.program.programPreviewCard.updating
                color: Theme.textAlpha
                font: Theme.bodySmall.font
            }
            BusyIndicator { width: 25; height: 25; running: root.schedule.isUpdating }
        }
    }

    Column {
        id: content
        visible: !root.schedule.isUpdating
        x: 12
        y: 12
        width: root.width - 24
        spacing: 8
        Item {
            objectName: "scheduleHeader"
            width: parent.width
            height: root.schedule.title.length > 0 ? header.implicitHeight : 8
            Row {
                id: header
                visible: root.schedule.title.length > 0
                width: parent.width
                SkeletonText {
                    objectName: "scheduleTileTitle"
                    width: parent.width - view.width
                    skeleton: root.skeleton
                    text: root.schedule.title
                    maximumLineCount: 1
                    font: Theme.titleSmall.font
                }
                Row {
                    id: view
                    objectName: "scheduleView"
                    Text { text: Texts.app.general.view; color: Theme.primaryAccent; font: Theme.bodySmall.font }
                    MaterialIcon { name: "navigate_next"; size: 16; color: Theme.primaryAccent }
                }
            }
        }
        SchedulePhaseProgressBar {
            objectName: "schedulePhaseBar"
            visible: root.schedule.currentPhaseBar !== undefined && root.schedule.currentPhaseBar !== null
            width: parent.width
            bar: visible ? root.schedule.currentPhaseBar : ({ title: "", progress: 0, percentText: "", complete: false })
        }
        ProgramTagsRow {
            width: parent.width
            tags: root.schedule.tags
            schedule: root.schedule
            cycle: root.schedule.cycle
        }
    }
}
