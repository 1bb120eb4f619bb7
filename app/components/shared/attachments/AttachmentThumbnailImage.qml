import QtQuick
import Movara.Shared

// The poster or picture of an attachment: the preview made on this device, a private picture or poster
// through its signed address, or the stored poster; a neutral box while there is none.
Item {
    id: root
    required property AttachmentModel attachment
    property int fit: Image.PreserveAspectCrop
    // Replace the neutral box while loading and the broken-picture box on failure.
    property Component placeholder: null
    property Component error: null

    implicitWidth: 160
    implicitHeight: 90

    readonly property int poster: root.attachment.poster

    Loader {
        id: content
        objectName: "posterContent"
        anchors.fill: parent
        sourceComponent: {
            switch (root.poster) {
            case AttachmentModel.PosterBytes: return bytesImage;
            case AttachmentModel.SignedImage:
            case AttachmentModel.SignedPoster: return signedImage;
            case AttachmentModel.PosterUrl: return urlImage;
            default: return root.placeholder ? root.placeholder : defaultPlaceholder;
            }
        }
    }

    Component {
        id: bytesImage
        Image {
            objectName: "posterBytes"
            source: root.attachment.thumbnailBytesUrl
            fillMode: root.fit
            clip: true
        }
    }
    Component {
        id: urlImage
        MyCachedNetworkImage {
            objectName: "posterImage"
            url: root.attachment.thumbnailUrl
            fit: root.fit
        }
    }
    Component {
        id: signedImage
        Item {
            AttachmentAddress {
                id: address
                attachment: root.attachment
                kind: root.poster === AttachmentModel.SignedImage ? AttachmentAddress.Image : AttachmentAddress.Thumbnail
            }
            Loader {
                anchors.fill: parent
                sourceComponent: address.state === AttachmentAddress.Pending
                                 ? (root.placeholder ? root.placeholder : defaultPlaceholder)
                                 : address.state === AttachmentAddress.Failed
                                   ? (root.error ? root.error : defaultError) : signedNetworkImage
            }
            Component {
                id: signedNetworkImage
                MyCachedNetworkImage {
                    objectName: "posterImage"
                    url: address.url
                    fit: root.fit
                }
            }
        }
    }
    Component {
        id: defaultPlaceholder
        Rectangle {
            objectName: "posterPlaceholder"
            color: Theme.background10
        }
    }
    Component {
        id: defaultError
        Rectangle {
            objectName: "posterError"
            color: Theme.background10
            MaterialIcon {
                anchors.centerIn: parent
                name: "broken_image"
                color: Theme.textAlpha
            }
        }
    }
}
