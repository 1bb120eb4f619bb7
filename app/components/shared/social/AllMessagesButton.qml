import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// The way to all conversations from a top bar, carrying the count of the messages not read yet.
RoundButton {
    id: root
    flat: true
    contentItem: MaterialIcon { name: "chat_bubble_outline" }

    AllUnreadMessagesBadge {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.rightMargin: -4
    }
}
