import QtQuick
import Movara.Shared

// The post's picture: from the local file while it is still to be uploaded, else through the cache.
Item {
    id: root
    required property var post
    implicitHeight: (root.post.isSkeleton ? root.width * 9 / 16 : content.height) + 16

    Rectangle {
        visible: root.post.isSkeleton
        width: root.width; height: root.width * 9 / 16
        color: Theme.background10
    }
    Item {
        id: content
        visible: !root.post.isSkeleton
        width: root.width
        height: root.post.isLocalImage ? localImage.height : network.height
        Image {
            id: localImage
            objectName: "localPostImage"
            visible: root.post.isLocalImage
            width: parent.width
            // The picture's own proportions at the card's full width, as the feed will show it once uploaded.
            height: implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0
            source: root.post.isLocalImage ? "file://" + root.post.imageUrl : ""
            fillMode: Image.PreserveAspectFit
            sourceSize.width: 1080
        }
        MyCachedNetworkImage {
            id: network
            objectName: "postImage"
            visible: !root.post.isLocalImage
            width: parent.width
            height: root.post.isLocalImage || root.post.isSkeleton ? 0 : width * 9 / 16
            url: root.post.isLocalImage || root.post.isSkeleton ? "" : root.post.imageUrl
        }
    }
}
