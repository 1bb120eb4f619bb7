import QtQuick
import Movara.Shared

// The card-shaped button at the end of a list of one's own content: a plus and the title.
MyCard {
    id: root
    required property string title

    implicitWidth: 420
    implicitHeight: 98
    responsiveRadius: true
    tappable: true

    Row {
        anchors.fill: parent
        Rectangle {
            width: parent.height
            height: parent.height
            color: Theme.background05
            MaterialIcon { anchors.centerIn: parent; name: "add"; size: 60; color: Theme.textAlpha }
        }
        Text {
            objectName: "createContentTitle"
            width: parent.width - parent.height - 24
            leftPadding: 12
            height: parent.height
            text: root.title
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font: Theme.titleMedium.font
            color: Theme.text
        }
    }
}
