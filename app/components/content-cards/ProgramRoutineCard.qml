import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.ContentCards

// The compact card of one day of a program page's list: the day's routine with its date and duration, the
// mark of a done or missed day, today's or the next workout's label and the start of an open day. A tap
// selects the day and opens its preview. Callers key each card by the entry's cardKey.
Item {
    id: root
    required property string routineId
    required property scheduleDayRecord entry
    required property ProgramDayHost host
    property string dateLabel: ""
    property bool isNextWorkout: false

    readonly property ProgramRoutineCardViewModel model: vm
    readonly property bool skeleton: vm.routine.isSkeleton

    implicitWidth: 420
    implicitHeight: 72

    ProgramRoutineCardViewModel {
        id: vm
        routineId: root.routineId
        entry: root.entry
        isNextWorkout: root.isNextWorkout
        host: root.host
    }

    MyCard {
        objectName: "dayCard"
        anchors.fill: parent
        visible: !vm.isMissingRoutine
        radius: 12
        tappable: true
        onTapped: vm.select()

        Row {
            anchors.fill: parent
            Item {
                width: parent.height
                height: parent.height
                Rectangle { anchors.fill: parent; visible: root.skeleton; color: Qt.alpha(Theme.textAlpha, 0.2) }
                MediaItem {
                    anchors.fill: parent
                    visible: !root.skeleton
                    url: vm.routine.thumbnailUrl
                    type: "image"
                }
            }
            Column {
                width: parent.width - parent.height - mark.width
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: 12
                rightPadding: 12
                spacing: 2
                Text {
                    objectName: "dayLabel"
                    visible: vm.label.length > 0
                    text: vm.label
                    color: Theme.primaryAccent
                    font.family: Theme.labelSmall.font.family
                    font.pixelSize: Theme.labelSmall.font.pixelSize
                    font.weight: Font.DemiBold
                }
                SkeletonText {
                    objectName: "dayRoutineName"
                    width: parent.width - 24
                    skeleton: root.skeleton
                    text: vm.routine.name
                    maximumLineCount: 1
                    font.family: Theme.bodyMedium.font.family
                    font.pixelSize: Theme.bodyMedium.font.pixelSize
                    font.weight: Font.DemiBold
                }
                Row {
                    spacing: 4
                    visible: !root.skeleton
                    MaterialIcon { visible: root.dateLabel.length > 0; name: "calendar_today"; size: 14; color: Theme.textAlpha }
                    Text { objectName: "dayDate"; visible: root.dateLabel.length > 0; text: root.dateLabel; color: Theme.textAlpha; font: Theme.bodySmall.font }
                    Item { visible: root.dateLabel.length > 0; width: 8; height: 1 }
                    MaterialIcon { visible: vm.durationText.length > 0; name: "timer"; size: 14; color: Theme.textAlpha }
                    Text { objectName: "dayDuration"; visible: vm.durationText.length > 0; text: vm.durationText; color: Theme.textAlpha; font: Theme.bodySmall.font }
                }
            }
            Item {
                id: mark
                width: markContent.width + (vm.mark === ProgramRoutineCardViewModel.Done || vm.mark === ProgramRoutineCardViewModel.Missed ? 12 : 8)
                height: parent.height
                Item {
                    id: markContent
                    anchors.verticalCenter: parent.verticalCenter
                    width: childrenRect.width
                    height: childrenRect.height
                    Rectangle {
                        objectName: "dayDoneMark"
                        visible: vm.mark === ProgramRoutineCardViewModel.Done || vm.mark === ProgramRoutineCardViewModel.Missed
                        width: visible ? 24 : 0
                        height: 24
                        radius: 12
                        color: vm.mark === ProgramRoutineCardViewModel.Missed ? "#FFFF9800" : "#FF4CAF50"
                        MaterialIcon {
                            objectName: "dayMarkIcon"
                            anchors.centerIn: parent
                            name: vm.mark === ProgramRoutineCardViewModel.Missed ? "close" : "check"
                            size: 16
                            color: "white"
                        }
                    }
                    KitFilledButton {
                        objectName: "dayStartButton"
                        visible: vm.mark === ProgramRoutineCardViewModel.StartButton
                        width: visible ? implicitWidth : 0
                        leftPadding: 12
                        rightPadding: 12
                        implicitHeight: 36
                        text: Texts.app.general.start
                        iconName: "play_arrow"
                        onClicked: vm.start()
                    }
                    RoundButton {
                        objectName: "dayStartIcon"
                        visible: vm.mark === ProgramRoutineCardViewModel.StartIcon
                        width: visible ? 40 : 0
                        height: 40
                        flat: false
                        Material.background: Qt.alpha(Theme.primaryAccent, 0.2)
                        contentItem: MaterialIcon { name: "play_arrow"; size: 18; color: Theme.primaryAccent }
                        onClicked: vm.start()
                    }
                }
            }
        }
    }
}
