import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.FollowAlongVideoPlayerPage

// The controls over the video: the shade, the corner pills with the machine readings, the centre controls,
// the chapters chip with the remaining time and the progress bar.
Item {
    id: root
    required property FollowAlongVideoPlayerPageViewModel model

    signal chaptersRequested()

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.rgba(0, 0, 0, 0.45) }
            GradientStop { position: 0.25; color: "transparent" }
            GradientStop { position: 0.65; color: "transparent" }
            GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.65) }
        }
    }

    CornerPill {
        objectName: "backPill"
        x: 8
        y: 8
        icon: "arrow_back"
        onClicked: root.model.back()
    }

    // Right to left from the corner: Done, the audio pill, then the machine's readings, which go to a line
    // of their own below where the window is too narrow to hold them beside the back pill.
    Flow {
        objectName: "topRightPills"
        anchors.right: parent.right
        anchors.rightMargin: 8
        y: 8
        width: parent.width - 8 - 48 - 16
        layoutDirection: Qt.RightToLeft
        spacing: 8
        CornerPill {
            objectName: "donePill"
            icon: "check"
            label: Texts.app.general.done
            onClicked: root.model.confirmAndFinish()
        }
        CornerPill {
            objectName: "audioPill"
            visible: root.model.initialized
            icon: root.model.audioIcon
            onClicked: root.model.toggleAudio()
        }
        MetricPillOverlay {}
    }

    VolumeSliderCard {
        objectName: "volumeSliderCard"
        visible: root.model.initialized && root.model.volumeSliderVisible
        anchors.right: parent.right
        anchors.rightMargin: 8
        y: 56
        volume: root.model.volume
        onMoved: volume => root.model.onVolumeSliderChanged(volume)
    }

    Row {
        objectName: "centerControls"
        visible: root.model.initialized
        anchors.centerIn: parent
        spacing: 32
        CenterControl {
            objectName: "skipBack"
            anchors.verticalCenter: parent.verticalCenter
            icon: "replay_10"
            active: !root.model.buffering
            onClicked: root.model.seekRelative(-10)
        }
        Item {
            width: 96
            height: 96
            anchors.verticalCenter: parent.verticalCenter
            CenterControl {
                objectName: "playPause"
                visible: !root.model.buffering
                icon: root.model.playing ? "pause" : "play_arrow"
                iconSize: 64
                onClicked: root.model.togglePlayPause()
            }
            Rectangle {
                visible: root.model.buffering
                anchors.fill: parent
                radius: width / 2
                color: Qt.rgba(0, 0, 0, 0.45)
                BusyIndicator { anchors.centerIn: parent; width: 36; height: 36; Material.accent: "white" }
            }
        }
        CenterControl {
            objectName: "skipForward"
            anchors.verticalCenter: parent.verticalCenter
            icon: "forward_10"
            active: !root.model.buffering
            onClicked: root.model.seekRelative(10)
        }
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        spacing: 6
        Item {
            width: parent.width
            height: Math.max(chip.height, remaining.implicitHeight)
            Rectangle {
                id: chip
                objectName: "chaptersChip"
                visible: root.model.hasChapters
                width: Math.min(chipRow.implicitWidth + 24, parent.width - remaining.implicitWidth - 24)
                height: chipRow.implicitHeight + 16
                radius: 20
                color: Qt.rgba(0, 0, 0, 0.55)
                Row {
                    id: chipRow
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    MaterialIcon { name: "list"; size: 22; color: "white"; anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        objectName: "activeChapterName"
                        visible: text.length > 0
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, chip.parent.width * 0.6)
                        text: root.model.activeChapterName
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: "white"
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                    }
                }
                MouseArea { anchors.fill: parent; onClicked: root.chaptersRequested() }
            }
            Text {
                id: remaining
                objectName: "remainingTime"
                visible: root.model.initialized
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.remainingText
                color: "white"
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
        }
        ChapterAwareProgressBar {
            objectName: "progressBar"
            visible: root.model.initialized
            width: parent.width
            model: root.model
        }
    }
}
