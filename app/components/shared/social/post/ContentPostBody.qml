import QtQuick
import Movara.Shared

// A card of the program the post links: empty until the program has loaded.
Item {
    id: root
    required property var post
    signal tapped()
    implicitHeight: 80

    MyCard {
        objectName: "postContentCard"
        x: 12; width: root.width - 24; height: 80
        color: Theme.background05
        tappable: root.post.contentLoaded
        onTapped: root.tapped()
        Row {
            visible: root.post.contentLoaded
            anchors.fill: parent
            Item {
                width: 80 * 1.25; height: 80
                MediaItem {
                    anchors.fill: parent
                    url: root.post.contentThumbnailUrl
                    type: root.post.contentThumbnailType
                }
            }
            Column {
                width: parent.width - 80 * 1.25 - chevron.width - 16
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: 12; rightPadding: 12
                spacing: 4
                Text {
                    width: parent.width - 24
                    text: root.post.contentSubtitle
                    font.pixelSize: 14; font.weight: Font.Medium
                    color: Theme.primaryAccent
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "postContentName"
                    width: parent.width - 24
                    text: root.post.contentName
                    font.pixelSize: 18; font.weight: Font.DemiBold
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 14
                    color: Theme.text
                    elide: Text.ElideRight
                }
            }
            MaterialIcon {
                id: chevron
                name: "chevron_right"
                size: Theme.sizes.iconMedium
                color: Theme.text
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
