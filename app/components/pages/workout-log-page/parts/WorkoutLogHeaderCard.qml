import QtQuick
import QtQml
import QtQuick.Controls.Material
import Movara.Shared
import Movara.WorkoutLogPage

// The log's header: a success-coloured card with the check mark, "WORKOUT DONE" over the workout's name,
// the menu, the finish time and duration, and who did the workout when someone else is looking.
MyCard {
    id: root
    objectName: "headerCard"
    required property WorkoutLogViewModel model

    readonly property color ink: Theme.colorForBackground(Theme.success)
    readonly property color mutedInk: Theme.textAlphaForBackground(Theme.success)

    radius: 20
    color: Theme.success
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Theme.success }
        GradientStop { position: 1; color: Qt.darker(Theme.success, 1 / 0.82) }
    }
    implicitHeight: content.implicitHeight + 32

    Column {
        id: content
        x: 20
        y: 16
        width: root.width - 28
        spacing: 12

        Row {
            width: parent.width
            spacing: 14
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 48
                height: 48
                radius: 24
                color: Qt.rgba(root.ink.r, root.ink.g, root.ink.b, 0.18)
                border.width: 1
                border.color: Qt.rgba(root.ink.r, root.ink.g, root.ink.b, 0.25)
                MaterialIcon { anchors.centerIn: parent; name: "check"; size: 26; color: root.ink }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 48 - 14 - menuButton.width - 14
                spacing: 4
                Text {
                    objectName: "doneLabel"
                    text: root.model.doneLabel
                    font.family: Theme.labelSmall.font.family
                    font.pixelSize: Theme.labelSmall.font.pixelSize
                    font.weight: 600
                    font.letterSpacing: 1.2
                    color: root.mutedInk
                }
                Text {
                    objectName: "workoutName"
                    width: parent.width
                    text: root.model.workoutName
                    font.family: Theme.titleLarge.font.family
                    font.pixelSize: Theme.titleLarge.font.pixelSize
                    font.weight: 700
                    lineHeight: 1.15
                    wrapMode: Text.Wrap
                    color: root.ink
                }
            }
            ToolButton {
                id: menuButton
                objectName: "headerMenuButton"
                anchors.verticalCenter: parent.verticalCenter
                contentItem: MaterialIcon { name: "more_vert"; size: 24; color: root.ink }
                onClicked: { menu.active = true; menu.item.menu.open() }

                // Made on the first click: few logs have their menu opened. A loader makes only items, so
                // the menu comes inside one.
                Loader {
                    id: menu
                    active: false
                    sourceComponent: Item {
                        property alias menu: headerMenu
                        KitMenu {
                            id: headerMenu
                            objectName: "headerMenu"
                            Instantiator {
                                model: root.model.menuEntries
                                delegate: MenuItem {
                                    id: entry
                                    required property var modelData
                                    objectName: "menu_" + entry.modelData.action
                                    height: 48
                                    text: entry.modelData.text
                                    contentItem: Row {
                                        spacing: 12
                                        MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: entry.modelData.icon; size: 20; color: Theme.text }
                                        Text { anchors.verticalCenter: parent.verticalCenter; text: entry.modelData.text; font: Theme.bodyMedium.font; color: Theme.text }
                                    }
                                    onTriggered: root.model.activateMenuEntry(entry.modelData.action)
                                }
                                onObjectAdded: (index, object) => headerMenu.insertItem(index, object)
                                onObjectRemoved: (index, object) => headerMenu.removeItem(object)
                            }
                        }
                    }
                }
            }
        }

        Flow {
            width: parent.width
            spacing: 8
            WorkoutLogInfoPill {
                objectName: "finishedAtPill"
                visible: root.model.finishedAtText !== ""
                icon: "calendar_today"
                label: root.model.finishedAtText
                ink: root.ink
            }
            WorkoutLogInfoPill {
                objectName: "durationPill"
                visible: root.model.durationText !== ""
                icon: "timer"
                label: root.model.durationText
                ink: root.ink
            }
        }

        MouseArea {
            objectName: "athleteChip"
            visible: root.model.showsAthlete
            width: chip.implicitWidth
            height: root.model.showsAthlete ? chip.implicitHeight + 4 : 0
            cursorShape: Qt.PointingHandCursor
            onClicked: root.model.openAthlete()
            Row {
                id: chip
                y: 4
                spacing: 8
                RoundedImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28
                    height: 28
                    radius: 14
                    source: root.model.showsAthlete ? root.model.athleteImageUrl : ""
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        objectName: "athleteName"
                        text: root.model.athleteName
                        font: Theme.labelLarge.font
                        color: root.ink
                    }
                    Text {
                        text: root.model.athleteSubtitle
                        font: Theme.labelSmall.font
                        color: root.mutedInk
                    }
                }
            }
        }
    }
}
