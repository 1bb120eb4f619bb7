import QtQuick
import Movara.Shared

// A recorded set in a workout's media strip: its poster with a play symbol and the unread-feedback dot,
// the exercise's name and the set's reps and mistakes. A tap opens the set.
Column {
    id: root
    required property var tile
    signal tapped()

    objectName: "timelineRecordingTile"
    width: 140
    spacing: 0

    Item {
        width: 140
        height: 140
        AttachmentModel { id: media; json: root.tile.attachment; docPath: root.tile.docPath }
        TimelineThumbnail { anchors.fill: parent; attachment: media; playIcon: true }
        Rectangle {
            objectName: "timelineUnreadDot"
            visible: root.tile.unread
            anchors { top: parent.top; right: parent.right; margins: 4 }
            width: 10
            height: 10
            radius: 5
            color: Theme.primaryAccent
            border.width: 2
            border.color: "white"
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.tapped()
        }
    }
    Item { width: 1; height: 4 }
    Text {
        width: root.width
        text: root.tile.name
        elide: Text.ElideRight
        maximumLineCount: 1
        font.family: Theme.bodySmall.font.family
        font.pixelSize: 11
        font.weight: Font.Medium
        lineHeight: 1.2
        color: Theme.text
    }
    Item { width: 1; height: 1; visible: root.tile.stats !== "" }
    Text {
        objectName: "timelineTileStats"
        visible: root.tile.stats !== ""
        width: root.width
        text: root.tile.stats
        elide: Text.ElideRight
        maximumLineCount: 1
        font.family: Theme.bodySmall.font.family
        font.pixelSize: 10
        lineHeight: 1.2
        color: Theme.mutedText
    }
}
