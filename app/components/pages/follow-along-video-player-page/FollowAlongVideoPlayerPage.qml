import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.FollowAlongVideoPlayerPage

// The full-screen player of a follow-along workout: the video, the running countdown, and the controls
// that hide while it plays; a tap where no control is toggles them.
Page {
    id: root
    objectName: "followAlongVideoPlayerPage"
    required property FollowAlongVideoPlayerPageViewModel model

    background: Rectangle { color: "black" }

    Text {
        objectName: "noPlayer"
        visible: !root.model.hasPlayer
        anchors.centerIn: parent
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: Texts.app.followAlongPlayer.noActiveWorkout
        // The page stays black in either theme.
        color: "white"
    }
    CornerPill {
        objectName: "noPlayerBack"
        visible: !root.model.hasPlayer
        x: 8
        y: 8
        icon: "arrow_back"
        onClicked: root.model.back()
    }

    Item {
        id: stage
        visible: root.model.hasPlayer
        anchors.fill: parent

        VideoSurface {
            id: surface
            objectName: "videoSurface"
            visible: root.model.initialized
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height * root.model.aspectRatio)
            height: width / root.model.aspectRatio
        }
        Binding {
            target: root.model.mediaPlayer
            property: "videoOutput"
            value: surface.sink
            when: root.model.mediaPlayer !== null
        }
        BusyIndicator {
            objectName: "loadingIndicator"
            visible: root.model.loading
            running: visible
            anchors.centerIn: parent
            Material.accent: "white"
        }
        Text {
            objectName: "loadFailed"
            visible: root.model.loadFailed
            anchors.centerIn: parent
            text: Texts.app.followAlongPlayer.failedToLoadVideo
            color: Qt.rgba(1, 1, 1, 0.7)
        }
        MouseArea {
            objectName: "toggleArea"
            anchors.fill: parent
            // A mouse has no other way to find hidden controls than to click blindly where they were.
            hoverEnabled: true
            onPositionChanged: root.model.pointerMoved()
            onClicked: root.model.toggleControls()
        }
        CountdownOverlayCard {
            objectName: "countdownCard"
            visible: root.model.countdownVisible
            // Below the back pill, which the controls show in the corner.
            x: 16
            y: 72
            remaining: root.model.countdownRemaining
            progress: root.model.countdownProgress
        }
        PlayerControlsOverlay {
            objectName: "controlsOverlay"
            anchors.fill: parent
            model: root.model
            opacity: root.model.controlsVisible ? 1 : 0
            enabled: root.model.controlsVisible
            Behavior on opacity { NumberAnimation { duration: 200 } }
            onChaptersRequested: { chapters.open(); root.model.showControls() }
        }
    }

    ChaptersPanel {
        id: chapters
        chapters: root.model.chapters
        onChosen: index => root.model.seekToChapter(index)
    }
}
