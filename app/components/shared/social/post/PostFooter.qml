import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// The comment count under a post card.
Item {
    id: root
    required property var post
    signal commentsTapped()
    implicitHeight: row.implicitHeight + 24

    Row {
        id: row
        x: 12; y: 12
        spacing: 6
        MaterialIcon {
            objectName: "postFooterIcon"
            name: "comment"; size: 20; color: Theme.textAlpha
            anchors.verticalCenter: parent.verticalCenter
            TapHandler { onTapped: root.commentsTapped() }
        }
        Text {
            objectName: "postFooterCount"
            text: root.post.commentsText
            color: Theme.textAlpha
            font: Theme.bodyMedium.font
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
