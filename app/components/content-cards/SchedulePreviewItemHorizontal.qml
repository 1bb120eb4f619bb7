import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.ContentCards

// The horizontal card of one schedule: a calendar picture, its title and its tag row. Given only an id it
// loads the schedule once and says so meanwhile; without either, or for an id that finds nothing, it takes
// no room.
Item {
    id: root
    property scheduleRecord schedule
    property string scheduleId: ""
    property color color: Theme.background10
    // Without its own tap handling the caller leaves this on and the schedule page opens.
    property bool opensPage: true

    readonly property SchedulePreviewViewModel model: vm
    readonly property bool skeleton: vm.current.isSkeleton

    signal tapped(var schedule)

    implicitWidth: 420
    implicitHeight: vm.state === SchedulePreviewViewModel.Empty ? 0 : vm.state === SchedulePreviewViewModel.Loading ? 80 : 140
    visible: vm.state !== SchedulePreviewViewModel.Empty

    SchedulePreviewViewModel {
        id: vm
        schedule: root.schedule
        scheduleId: root.scheduleId
    }

    MyCard {
        objectName: "scheduleLoading"
        anchors.fill: parent
        visible: vm.state === SchedulePreviewViewModel.Loading
        color: root.color
        borderWidth: 5
        Row {
            anchors.fill: parent
            Rectangle { width: parent.height; height: parent.height; color: Theme.background05 }
            Text {
                objectName: "scheduleLoadingText"
                leftPadding: 12
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.program.programPreviewCard.loading
                color: Theme.textAlpha
                font.family: Theme.titleMedium.font.family
                font.pixelSize: 16
                font.weight: Font.DemiBold
            }
        }
    }

    MyCard {
        objectName: "scheduleCard"
        anchors.fill: parent
        visible: vm.state === SchedulePreviewViewModel.Shown
        color: root.color
        borderWidth: 5
        responsiveRadius: true
        tappable: true
        onTapped: {
            if (root.opensPage)
                vm.open()
            root.tapped(vm.current)
        }
        HoverHandler { cursorShape: Qt.PointingHandCursor }

        Rectangle {
            objectName: "scheduleImage"
            width: height
            height: parent.height
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.alpha(Theme.primaryAccent, root.skeleton ? 0.2 : 0.8) }
                GradientStop { position: 1; color: Qt.alpha(Theme.primaryAccent, root.skeleton ? 0.2 : 0.5) }
            }
            MaterialIcon {
                anchors.centerIn: parent
                visible: !root.skeleton
                name: "calendar_month"
                size: 48
                color: Qt.alpha("white", 0.9)
            }
        }
        Column {
            x: 140 + 12
            y: 12
            width: parent.width - x - 12
            spacing: 8
            SkeletonText {
                objectName: "scheduleTitle"
                width: parent.width
                height: Math.min(implicitHeight, 2 * 22 * 1.2)
                skeleton: root.skeleton
                text: vm.current.title.length > 0 ? vm.current.title : Texts.program.programPreviewCard.untitled
                font.family: Theme.titleLarge.font.family
                font.pixelSize: 22
                fontSizeMode: Text.Fit
                minimumPixelSize: 16
                lineHeight: 1.2
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }
            ProgramTagsRow {
                objectName: "scheduleTags"
                width: parent.width
                visible: !root.skeleton
                tags: vm.current.tags
                cycle: vm.current.cycle
                schedule: vm.current
                color: Theme.background00
            }
        }
    }
}
