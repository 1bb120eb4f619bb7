import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A framed thumbnail of one attachment, filling the box its caller gives. With `removable` a corner badge
// removes it, or shows a spinner while the file uploads.
Item {
    id: root
    required property AttachmentModel attachment
    property bool removable: false

    signal tapped()
    signal removeRequested()

    implicitWidth: 80
    implicitHeight: 80

    MyCard {
        id: frame
        anchors.fill: parent
        radius: Theme.shapes.thumbnail
        color: Theme.background10
        borderWidth: Theme.shapes.border
        borderColor: Theme.foreground
        tappable: true
        onTapped: root.tapped()

        Loader {
            objectName: "thumbnailContent"
            anchors.fill: parent
            sourceComponent: {
                switch (root.attachment.thumbnail) {
                case AttachmentModel.LocalImage:
                case AttachmentModel.LocalImageBytes: return localImage;
                case AttachmentModel.PosterImage: return posterImage;
                case AttachmentModel.NetworkImage: return networkImage;
                case AttachmentModel.Youtube: return youtube;
                case AttachmentModel.Video: return video;
                default: return kindPlaceholder;
                }
            }
        }
    }

    Item {
        objectName: "thumbnailBadge"
        visible: root.removable
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.spacing.xs
        width: badgeContent.width + 2 * Theme.spacing.xs
        height: width
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "#B3000000"
        }
        Item {
            id: badgeContent
            anchors.centerIn: parent
            width: root.attachment.isUploading ? 24 : Theme.sizes.iconSmall
            height: width
            BusyIndicator {
                objectName: "uploadSpinner"
                anchors.fill: parent
                visible: root.attachment.isUploading
                running: visible
                Material.accent: "white"
            }
            MaterialIcon {
                objectName: "removeIcon"
                anchors.centerIn: parent
                visible: !root.attachment.isUploading
                name: "close"
                size: Theme.sizes.iconSmall
                color: "white"
            }
        }
        // While uploading the badge is no button: a click on it is a click on the thumbnail.
        MouseArea {
            objectName: "removeArea"
            anchors.fill: parent
            enabled: !root.attachment.isUploading
            cursorShape: Qt.PointingHandCursor
            onClicked: root.removeRequested()
        }
    }

    Component {
        id: localImage
        Item {
            Image {
                id: picked
                objectName: "localImage"
                anchors.fill: parent
                source: root.attachment.localUrl
                sourceSize.width: MediaRules.cachedImageDecodeWidth(root.width, Screen.devicePixelRatio)
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
            }
            BusyIndicator {
                anchors.centerIn: parent
                visible: picked.status === Image.Loading
                running: visible
            }
            Loader {
                anchors.fill: parent
                active: picked.status === Image.Error
                sourceComponent: kindPlaceholder
            }
        }
    }
    Component {
        id: posterImage
        AttachmentThumbnailImage {
            attachment: root.attachment
        }
    }
    Component {
        id: networkImage
        Item {
            MyCachedNetworkImage {
                id: uploaded
                anchors.fill: parent
                url: root.attachment.fileUrl
                visible: status !== Image.Error
                placeholder: Component {
                    Rectangle {
                        color: Theme.background10
                        BusyIndicator { anchors.centerIn: parent; running: true; width: 32; height: 32 }
                    }
                }
            }
            Loader {
                anchors.fill: parent
                active: uploaded.status === Image.Error
                sourceComponent: kindPlaceholder
            }
        }
    }
    Component {
        id: youtube
        Item {
            MyCachedNetworkImage {
                anchors.fill: parent
                visible: root.attachment.thumbnailUrl.length > 0
                url: root.attachment.thumbnailUrl
            }
            Rectangle {
                objectName: "youtubeLayer"
                anchors.fill: parent
                color: root.attachment.thumbnailUrl.length > 0 ? "#33000000" : Theme.background10
                // The video site's logo: a red rounded box with a white play symbol.
                Rectangle {
                    objectName: "youtubeLogo"
                    anchors.centerIn: parent
                    width: Theme.sizes.iconMedium
                    height: Theme.sizes.iconMedium * 0.7
                    radius: height / 4
                    color: "#FFF44336"
                    MaterialIcon {
                        anchors.centerIn: parent
                        name: "play_arrow"
                        size: parent.height
                        color: "white"
                    }
                }
            }
        }
    }
    Component {
        id: video
        Item {
            AttachmentThumbnailImage {
                anchors.fill: parent
                attachment: root.attachment
            }
            MaterialIcon {
                objectName: "playIcon"
                anchors.centerIn: parent
                name: "play_circle_outline"
                size: Theme.sizes.attachmentIcon
                color: Theme.primaryAccent
            }
        }
    }
    Component {
        id: kindPlaceholder
        Rectangle {
            objectName: "kindPlaceholder"
            color: Theme.background10
            Column {
                anchors.centerIn: parent
                spacing: Theme.spacing.xs
                MaterialIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: root.attachment.kindIcon
                    size: Theme.sizes.attachmentIcon
                    color: root.attachment.kindColor.a > 0 ? root.attachment.kindColor : Theme.primaryAccent
                }
                Text {
                    objectName: "kindLabel"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.attachment.kindLabel
                    font: Theme.bodySmall.font
                    color: Theme.textAlpha
                }
            }
        }
    }
}
