import QtQuick
import Movara.Shared

// A video in a Markdown text: a silent player without controls, 16:9 on a rounded card as wide as the text.
Item {
    id: root
    property var segment
    implicitHeight: video.height + Theme.spacing.s
    MyCard {
        id: video
        objectName: "markdownVideo"
        width: parent.width
        height: width * 9 / 16
        radius: 10
        color: "transparent"
        MediaItem {
            anchors.fill: parent
            url: root.segment ? root.segment.url : ""
            type: "video"
            showControls: false
        }
    }
}
