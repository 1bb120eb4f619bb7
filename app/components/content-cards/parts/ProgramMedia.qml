import QtQuick
import Movara.Shared
import Movara.ContentCards

// A program's picture or video, or a neutral box while the program is a placeholder.
Item {
    id: root
    required property programRecord program
    Rectangle { anchors.fill: parent; visible: root.program.isSkeleton; color: Qt.alpha(Theme.textAlpha, 0.2) }
    MediaItem {
        anchors.fill: parent
        visible: !root.program.isSkeleton
        url: root.program.mediaUrl
        type: root.program.mediaType
    }
}
