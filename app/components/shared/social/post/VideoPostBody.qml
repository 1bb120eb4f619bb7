import QtQuick
import Movara.Shared

// The post's video with the player's controls, not started by itself.
Item {
    id: root
    required property var post
    implicitHeight: root.width * 9 / 16 + 16

    Rectangle {
        visible: root.post.isSkeleton
        width: root.width; height: root.width * 9 / 16
        color: Theme.background10
    }
    // Only a post with a video makes a player: a feed of a hundred posts made one for each otherwise.
    Loader {
        active: !root.post.isSkeleton && root.post.videoUrl.length > 0
        width: root.width; height: root.width * 9 / 16
        sourceComponent: ControlsVideoItemNativeSimple {
            objectName: "postVideo"
            url: root.post.videoUrl
        }
    }
}
