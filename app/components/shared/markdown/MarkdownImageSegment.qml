import QtQuick
import Movara.Shared

// A picture in a Markdown text, from the disk cache, on a rounded card as wide as the text.
Item {
    id: root
    property var segment
    implicitHeight: picture.height + Theme.spacing.s
    MyCard {
        id: picture
        objectName: "markdownImage"
        width: parent.width
        height: image.implicitHeight
        radius: 10
        color: "transparent"
        MyCachedNetworkImage {
            id: image
            width: parent.width
            url: root.segment ? root.segment.url : ""
            keepAspect: true
        }
    }
}
