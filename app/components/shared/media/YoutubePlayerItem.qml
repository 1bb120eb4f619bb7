import QtQuick
import Movara.Shared

// A YouTube video on the desktop: its thumbnail with a play symbol; a tap opens the watch page in the
// browser, every time.
Item {
    id: root
    required property string videoId
    property var aspectRatio: undefined

    implicitWidth: 320
    implicitHeight: root.width / (root.aspectRatio ?? 16 / 9)
    clip: true

    Image {
        objectName: "youtubeThumbnail"
        anchors.fill: parent
        source: MediaRules.youtubeThumbnailUrl(root.videoId)
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }
    Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.26) }
    MaterialIcon {
        anchors.centerIn: parent
        name: "play_circle_filled"
        size: 64
        color: "white"
    }
    MouseArea {
        objectName: "youtubeTap"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: KitServices.openLink(MediaRules.youtubeWatchUrl(root.videoId))
    }
}
