import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.ContentCards

// The horizontal card of one routine: its picture, subtitle and name, then its description (or, in the coach
// form, the date of its last change, its assigned clients and an options menu). Given neither a routine nor
// an id it is a rest day; an id that finds no routine leaves nothing (height 0).
Item {
    id: root
    property routineRecord routine
    property string routineId: ""
    property color color: Theme.background10
    property bool isCoachView: false
    property bool isSlider: false
    // Without its own tap handling the caller leaves this on and the routine's page opens.
    property bool opensPage: true

    readonly property RoutinePreviewViewModel model: vm
    readonly property bool skeleton: vm.state === RoutinePreviewViewModel.Placeholder

    signal tapped(var routine)

    implicitWidth: 420
    implicitHeight: vm.state === RoutinePreviewViewModel.Collapsed ? 0 : 140
    visible: vm.state !== RoutinePreviewViewModel.Collapsed

    RoutinePreviewViewModel {
        id: vm
        routine: root.routine
        routineId: root.routineId
    }

    RestDayItem {
        anchors.fill: parent
        visible: vm.state === RoutinePreviewViewModel.RestDay
    }

    MyCard {
        objectName: "routineCard"
        anchors.fill: parent
        visible: vm.state === RoutinePreviewViewModel.Placeholder || vm.state === RoutinePreviewViewModel.Shown
        color: root.color
        radius: root.isSlider ? 12 : undefined
        responsiveRadius: !root.isSlider
        tappable: true
        onTapped: {
            if (root.opensPage)
                vm.open()
            root.tapped(vm.current)
        }

        Item {
            objectName: "routineImage"
            width: height
            height: 140
            Rectangle { anchors.fill: parent; visible: root.skeleton; color: Qt.alpha(Theme.textAlpha, 0.2) }
            MediaItem {
                anchors.fill: parent
                visible: !root.skeleton
                url: vm.current.thumbnailUrl
                type: "image"
            }
        }
        Column {
            x: 140 + 12
            y: 12
            width: parent.width - x - 12
            spacing: 8

            Column {
                width: parent.width
                spacing: 6
                SkeletonText {
                    objectName: "routineSubtitle"
                    visible: vm.current.subtitle.length > 0
                    width: parent.width
                    skeleton: root.skeleton
                    text: vm.current.subtitle
                    textColor: Theme.primaryAccent
                    font.family: Theme.bodyMedium.font.family
                    font.pixelSize: 14
                    font.weight: Font.Medium
                    maximumLineCount: 1
                }
                SkeletonText {
                    objectName: "routineName"
                    width: parent.width
                    height: 26
                    skeleton: root.skeleton
                    text: vm.current.name
                    font.family: Theme.titleLarge.font.family
                    font.pixelSize: 22
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 16
                    maximumLineCount: 1
                }
            }

            SkeletonText {
                objectName: "routineDescription"
                visible: !root.isCoachView && vm.current.description.length > 0
                width: parent.width
                skeleton: root.skeleton
                text: vm.current.description
                textColor: Theme.textAlpha
                font: Theme.bodyMedium.font
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }

            Item {
                visible: root.isCoachView
                width: parent.width
                height: coachInfo.implicitHeight
                Column {
                    id: coachInfo
                    width: parent.width - menuButton.width
                    spacing: 4
                    Text {
                        objectName: "routineDate"
                        visible: vm.current.lastChangeText.length > 0
                        text: vm.current.lastChangeText
                        color: Theme.textAlpha
                        font: Theme.bodyMedium.font
                    }
                    AssignedUsersAvatars {
                        objectName: "routineAssignedUsers"
                        visible: vm.showsAssignedUsers
                        userIds: vm.current.assignedUserIds
                        size: 35
                        spacing: 20
                        maxVisible: 3
                        showDialogOnTap: false
                    }
                }
                ToolButton {
                    id: menuButton
                    objectName: "routineMenuButton"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    width: 40
                    height: 40
                    contentItem: MaterialIcon { name: "more_vert"; size: 22 }
                    onClicked: {
                        menu.active = true
                        menu.item.open()
                    }
                    // Made on the first tap: a slider or list of many cards makes no menus nobody opened.
                    Loader {
                        id: menu
                        active: false
                        sourceComponent: KitMenu {
                            objectName: "routineMenu"
                            parent: menuButton
                            MenuItem {
                                objectName: "routineMenuEdit"
                                height: 48
                                text: Texts.routine.routineCardHorizontal.edit
                                icon.name: "edit"
                                onTriggered: vm.edit()
                            }
                            MenuItem {
                                objectName: "routineMenuDuplicate"
                                height: 48
                                text: Texts.routine.routineCardHorizontal.duplicate
                                onTriggered: vm.duplicate()
                            }
                            MenuItem {
                                objectName: "routineMenuPreview"
                                height: 48
                                text: Texts.routine.routineCardHorizontal.preview
                                onTriggered: vm.open()
                            }
                        }
                    }
                }
            }
        }
    }
}
