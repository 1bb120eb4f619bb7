import QtQuick
import QtQuick.Controls
import QtMultimedia
import Movara.Shared
import Movara.Texts

// The controls drawn over a playing video: a shade, the scrub bar, play and pause, the time and full screen;
// with frame stepping (the review of recorded sets) or a mute button (the standard controls). They never
// hide themselves.
Item {
    id: root
    required property MediaPlayer player
    property AudioOutput audio: null
    property bool fullScreen: false
    property bool frameStepping: true
    property bool muteButton: false

    readonly property bool playing: root.player.playbackState === MediaPlayer.PlayingState

    signal toggleFullScreen()

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 100
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.54) }
        }
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacing.xs

        LiveScrubProgressBar {
            objectName: "scrubBar"
            x: Theme.spacing.m
            width: parent.width - 2 * Theme.spacing.m
            controller: root.player
        }
        Row {
            x: Theme.spacing.xs
            width: parent.width - 2 * Theme.spacing.xs
            spacing: 0

            VideoControlButton {
                objectName: "playPause"
                symbol: root.playing ? "pause" : "play_arrow"
                size: 28
                onClicked: root.playing ? root.player.pause() : root.player.play()
            }
            VideoControlButton {
                objectName: "previousFrame"
                visible: root.frameStepping
                // At the start there is no frame before: the button says so instead of doing nothing.
                enabled: MediaRules.frameStepTarget(root.player.position, root.player.duration, -1) !== root.player.position
                symbol: "chevron_left"
                tip: Texts.app.videoPlayer.previousFrame
                onClicked: root.player.setPosition(MediaRules.frameStepTarget(root.player.position, root.player.duration, -1))
            }
            VideoControlButton {
                objectName: "nextFrame"
                visible: root.frameStepping
                enabled: MediaRules.frameStepTarget(root.player.position, root.player.duration, 1) !== root.player.position
                symbol: "chevron_right"
                tip: Texts.app.videoPlayer.nextFrame
                onClicked: root.player.setPosition(MediaRules.frameStepTarget(root.player.position, root.player.duration, 1))
            }
            VideoControlButton {
                objectName: "mute"
                visible: root.muteButton && root.audio !== null
                symbol: root.audio && root.audio.muted ? "volume_off" : "volume_up"
                onClicked: root.audio.muted = !root.audio.muted
            }
            Item { width: Theme.spacing.s; height: 1 }
            Text {
                objectName: "videoTime"
                anchors.verticalCenter: parent.verticalCenter
                text: MediaRules.formatDuration(root.player.position) + " / " + MediaRules.formatDuration(root.player.duration)
                font.family: Theme.bodySmall.font.family
                font.pixelSize: 12
                color: "white"
            }
        }
    }
    VideoControlButton {
        objectName: "fullScreen"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: Theme.spacing.xs
        anchors.bottomMargin: Theme.spacing.xs
        symbol: root.fullScreen ? "fullscreen_exit" : "fullscreen"
        onClicked: root.toggleFullScreen()
    }
}
