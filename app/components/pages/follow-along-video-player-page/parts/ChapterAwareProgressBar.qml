import QtQuick
import Movara.Shared
import Movara.FollowAlongVideoPlayerPage

// The video's progress with the buffered part, the chapter markers and their names; a touch or drag seeks.
// Until the video can be sought it is a flat track that takes no touches.
Item {
    id: root
    required property FollowAlongVideoPlayerPageViewModel model

    implicitHeight: root.model.canSeek ? 48 : 50
    Binding { target: root.model; property: "barWidth"; value: root.width }

    Rectangle {
        objectName: "placeholderTrack"
        visible: !root.model.canSeek
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 10
        radius: 5
        color: Qt.rgba(1, 1, 1, 0.18)
    }

    Item {
        id: labelStrip
        visible: root.model.canSeek
        width: parent.width
        height: 16
        Repeater {
            model: root.model.chapterLabels
            delegate: Text {
                required property var modelData
                objectName: "chapterLabel"
                x: modelData.x
                width: Math.min(110, implicitWidth)
                text: modelData.name
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Qt.rgba(1, 1, 1, 0.7)
                font.pixelSize: 10
                font.weight: Font.Medium
            }
        }
    }

    Item {
        id: touchArea
        objectName: "progressTouchArea"
        visible: root.model.canSeek
        y: 16
        width: parent.width
        height: 32
        Rectangle {
            id: track
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 10
            radius: 5
            color: Qt.rgba(1, 1, 1, 0.18)
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width * root.model.bufferedShare
            height: 10
            radius: 5
            color: Qt.rgba(1, 1, 1, 0.35)
        }
        Rectangle {
            objectName: "playedBar"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width * root.model.playedShare
            height: 10
            radius: 5
            color: Theme.primaryAccent
        }
        Repeater {
            model: root.model.chapterMarkers
            delegate: Rectangle {
                required property real modelData
                objectName: "chapterMarker"
                x: modelData
                anchors.verticalCenter: parent.verticalCenter
                width: 2
                height: 10
                color: Qt.rgba(1, 1, 1, 51 / 255)
            }
        }
        MouseArea {
            anchors.fill: parent
            preventStealing: true
            onPressed: mouse => root.model.seekFromTap(mouse.x, touchArea.width)
            onPositionChanged: mouse => root.model.seekFromTap(mouse.x, touchArea.width)
        }
    }
}
