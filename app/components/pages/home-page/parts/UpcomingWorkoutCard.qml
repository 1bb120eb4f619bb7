import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.HomePage

// One scheduled routine: its picture, name and date, and on today's card the way to view, start or review
// it. A tap anywhere opens the routine.
Item {
    id: root
    required property UpcomingWorkoutPreviewCard model
    property bool last: false

    implicitHeight: content.implicitHeight + 2 * Theme.spacing.s + 1

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.model.open()
    }

    Column {
        id: content
        objectName: "upcomingCardContent"
        x: Theme.spacing.s
        y: Theme.spacing.s
        width: root.width - 2 * Theme.spacing.s
        spacing: Theme.spacing.s
        opacity: root.model.isLoading ? 0.35 : 1

        // Made only on a card whose routine could not be loaded, in place of the routine's face.
        Loader {
            active: root.model.loadFailed
            visible: active
            sourceComponent: Row {
                spacing: Theme.spacing.s
                MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "error_outline"; color: Theme.error }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Texts.app.general.couldNotLoadWorkout
                    font: Theme.bodyMedium.font
                    color: Theme.text
                }
            }
        }

        // The picture, the name over the chips, and the arrow of a coming day, each centred on the row.
        Item {
            visible: !root.model.loadFailed
            width: content.width
            height: Math.max(picture.height, face.implicitHeight)

            RoundedImage {
                id: picture
                anchors.verticalCenter: parent.verticalCenter
                width: 60
                height: 60
                source: root.model.thumbnail
                radius: Theme.cornerRadius
            }
            Column {
                id: face
                anchors.verticalCenter: parent.verticalCenter
                x: picture.width + Theme.spacing.m
                width: parent.width - x - (arrow.visible ? arrow.width + Theme.spacing.m : 0)
                spacing: Theme.spacing.xs
                Text {
                    objectName: "routineName"
                    width: face.width
                    text: root.model.isLoading ? Texts.app.general.loading : root.model.routineName
                    font.family: Theme.titleMedium.font.family
                    font.weight: Font.DemiBold
                    font.pixelSize: root.model.highlighted ? 20 : 16
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                    elide: Text.ElideRight
                    color: Theme.text
                }
                Flow {
                    width: face.width
                    spacing: Theme.spacing.xs
                    Rectangle {
                        objectName: "dateChip"
                        visible: root.model.dateText.length > 0
                        width: dateRow.implicitWidth + 2 * Theme.spacing.s
                        height: dateRow.implicitHeight + Theme.spacing.xs * 2
                        radius: height / 2
                        color: root.model.isCompleted ? Theme.success : Theme.primaryAccent
                        Row {
                            id: dateRow
                            anchors.centerIn: parent
                            spacing: Theme.spacing.xxs
                            MaterialIcon {
                                objectName: "dateChipCheck"
                                visible: root.model.isCompleted
                                anchors.verticalCenter: parent.verticalCenter
                                name: "check"
                                size: Theme.sizes.iconSmall
                                color: "white"
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.model.dateText
                                font: Theme.labelMedium.font
                                color: "white"
                            }
                        }
                    }
                    MyChip {
                        visible: root.model.durationText.length > 0
                        title: root.model.durationText
                        color: Theme.mutedText
                    }
                }
            }
            MaterialIcon {
                id: arrow
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                visible: !root.model.isToday
                name: "arrow_forward_ios"
                size: Theme.sizes.iconSmall
                color: Theme.mutedText
            }
        }

        // Only today's card can be started or reviewed: the other days make no buttons.
        Loader {
            active: root.model.isToday && !root.model.loadFailed
            visible: active
            width: content.width
            sourceComponent: Flow {
                objectName: "todayActions"
                layoutDirection: Qt.RightToLeft
                spacing: Theme.spacing.s
                KitFilledButton {
                    objectName: "startButton"
                    visible: root.model.showsStartActions
                    text: Texts.app.general.start
                    iconName: "play_arrow"
                    accent: Theme.secondaryAccent
                    onClicked: root.model.start()
                }
                KitFilledButton {
                    objectName: "viewButton"
                    visible: root.model.showsStartActions
                    tonal: true
                    text: Texts.app.general.view
                    onClicked: root.model.open()
                }
                KitFilledButton {
                    objectName: "completedButton"
                    visible: root.model.showsCompletedAction
                    text: Texts.program.completed
                    iconName: "done"
                    accent: Theme.success
                    onClicked: root.model.openCompleted()
                }
            }
        }
    }

    // A line that fades out to both sides separates the card from the next.
    Rectangle {
        visible: !root.last
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.5; color: Theme.background10 }
            GradientStop { position: 1; color: "transparent" }
        }
    }
}
