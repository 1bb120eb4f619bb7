import QtQuick
import Movara.Shared

// A catalogue exercise's video or picture at 16:9: its attachment when it has one, else its preview.
Item {
    id: root
    // An exerciseVideoLook, from ExerciseViews.video(preset).
    required property var video

    implicitWidth: 320
    implicitHeight: width / (16 / 9)

    MediaItem {
        objectName: "exerciseVideoMedia"
        anchors.fill: parent
        url: root.video.url
        type: root.video.type
        thumbnailUrl: root.video.thumbnailUrl
        showControls: root.video.isTutorial
    }
}
