import QtQuick
import QtMultimedia
import Movara.Shared

// The scrub bar of the frame-stepping controls: the track shows what was played and buffered; a tap seeks,
// a drag pauses a playing video, follows the pointer with live seeks and resumes on release.
Item {
    id: root
    required property MediaPlayer controller
    property color playedColor: "white"
    property color bufferedColor: Qt.rgba(1, 1, 1, 0.24)
    property color backgroundColor: Qt.rgba(1, 1, 1, 0.12)
    property color handleColor: "white"

    readonly property LiveScrubState scrub: scrub

    implicitHeight: 24

    LiveScrubState {
        id: scrub
        width: root.width
        // Late reports of the player do not move the bar while it is dragged.
        position: root.controller ? root.controller.position : 0
        duration: root.controller ? root.controller.duration : 0
        bufferedEnd: root.controller
                     ? MediaRules.lastBufferedEnd(root.controller, root.controller.bufferProgress, root.controller.duration)
                     : -1
        playing: root.controller !== null && root.controller.playbackState === MediaPlayer.PlayingState
        onSeekRequested: positionMs => root.controller.setPosition(positionMs)
        onPauseRequested: root.controller.pause()
        onPlayRequested: root.controller.play()
    }

    Rectangle {
        objectName: "scrubBackground"
        width: root.width
        height: scrub.trackHeight
        radius: height / 2
        anchors.verticalCenter: parent.verticalCenter
        color: root.backgroundColor
    }
    Rectangle {
        objectName: "scrubBuffered"
        visible: scrub.buffered > 0
        width: scrub.buffered * root.width
        height: scrub.trackHeight
        radius: height / 2
        anchors.verticalCenter: parent.verticalCenter
        color: root.bufferedColor
    }
    Rectangle {
        objectName: "scrubPlayed"
        visible: scrub.played > 0
        width: scrub.played * root.width
        height: scrub.trackHeight
        radius: height / 2
        anchors.verticalCenter: parent.verticalCenter
        color: root.playedColor
    }
    Rectangle {
        objectName: "scrubHandle"
        x: scrub.handleX - scrub.handleRadius
        width: 2 * scrub.handleRadius
        height: width
        radius: scrub.handleRadius
        anchors.verticalCenter: parent.verticalCenter
        color: root.handleColor
    }

    MouseArea {
        objectName: "scrubArea"
        anchors.fill: parent
        preventStealing: true
        property real pressX: 0
        onPressed: mouse => { pressX = mouse.x; scrub.tapDown(mouse.x); }
        onPositionChanged: mouse => {
            if (scrub.dragging)
                scrub.dragUpdate(mouse.x);
            else if (Math.abs(mouse.x - pressX) >= Qt.styleHints.startDragDistance)
                scrub.dragStart(mouse.x);
        }
        onReleased: if (scrub.dragging) scrub.dragEnd()
        onCanceled: if (scrub.dragging) scrub.dragEnd()
    }
}
