import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared

// One attachment on a black page: a zoomable picture, a video, the linked video's player, or a card for any
// other file with a button that opens it elsewhere. A click that no control takes closes the caller's dialog.
Rectangle {
    id: root
    required property AttachmentModel attachment
    property string caption: ""

    signal closeRequested()

    color: "black"

    MouseArea {
        objectName: "pageBackground"
        anchors.fill: parent
        onClicked: root.closeRequested()
    }

    RowLayout {
        id: appBar
        objectName: "fullscreenAppBar"
        width: parent.width
        height: 56
        spacing: Theme.spacing.s
        ToolButton {
            objectName: "fullscreenBack"
            Layout.leftMargin: Theme.spacing.xs
            contentItem: MaterialIcon { name: "arrow_back"; color: "white" }
            onClicked: root.closeRequested()
        }
        Text {
            objectName: "fullscreenTitle"
            Layout.fillWidth: true
            text: root.attachment.title
            font: Theme.appBarTitle.font
            color: "white"
            elide: Text.ElideRight
        }
    }

    Loader {
        id: content
        objectName: "fullscreenContent"
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        sourceComponent: {
            switch (root.attachment.fullscreen) {
            case AttachmentModel.ImageBytes:
            case AttachmentModel.ImageFile:
            case AttachmentModel.ImageNetwork: return zoomable;
            case AttachmentModel.PrivateImage: return privateImage;
            case AttachmentModel.LocalVideoCopy: return localCopy;
            case AttachmentModel.LocalVideo: return localVideo;
            case AttachmentModel.UploadedVideo: return uploadedVideo;
            case AttachmentModel.YoutubeVideo: return youtube;
            default: return fileCard;
            }
        }
    }

    // The caption over a gradient at the bottom; clicks and gestures pass through it.
    Rectangle {
        objectName: "captionBand"
        visible: root.caption.length > 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: captionText.implicitHeight + 2 * Theme.spacing.xl
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: "#BF000000" }
        }
        Text {
            id: captionText
            objectName: "captionText"
            x: Theme.spacing.l
            y: Theme.spacing.xl
            width: parent.width - 2 * Theme.spacing.l
            text: root.caption
            font.family: Theme.bodyMedium.font.family
            font.pixelSize: 14
            color: "white"
            wrapMode: Text.Wrap
        }
    }

    Component {
        id: imageError
        Column {
            objectName: "imageError"
            spacing: Theme.spacing.l
            MaterialIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "error"
                size: Theme.sizes.errorIcon
                color: "white"
            }
            Text {
                text: root.attachment.failedToLoadImageText
                font: Theme.bodyMedium.font
                color: "white"
            }
        }
    }
    Component {
        id: zoomable
        Item {
            ZoomableImage {
                id: picture
                anchors.fill: parent
                visible: status !== Image.Error
                source: root.attachment.fullscreenImageUrl
            }
            Loader {
                anchors.centerIn: parent
                active: picture.status === Image.Error
                sourceComponent: imageError
            }
        }
    }
    Component {
        id: privateImage
        Item {
            AttachmentAddress {
                id: signed
                attachment: root.attachment
                kind: AttachmentAddress.Image
            }
            BusyIndicator {
                objectName: "signedSpinner"
                anchors.centerIn: parent
                visible: signed.state === AttachmentAddress.Pending
                running: visible
                Material.accent: "white"
            }
            ZoomableImage {
                anchors.fill: parent
                visible: signed.state === AttachmentAddress.Resolved
                source: visible ? signed.url : ""
            }
            Loader {
                anchors.centerIn: parent
                active: signed.state === AttachmentAddress.Failed
                sourceComponent: imageError
            }
        }
    }
    Component {
        id: localCopy
        LocalAttachmentVideoPlayer { attachment: root.attachment }
    }
    Component {
        id: localVideo
        MediaItem {
            objectName: "localVideo"
            url: root.attachment.localPath
            type: "video"
            isLocalFile: true
            showControls: true
        }
    }
    Component {
        id: uploadedVideo
        AttachmentMediaItem {
            attachment: root.attachment
            type: "video"
            showControls: true
        }
    }
    Component {
        id: youtube
        MediaItem {
            objectName: "youtubeMedia"
            url: root.attachment.fileUrl
            type: "youtube"
        }
    }
    Component {
        id: fileCard
        Item {
            Column {
                objectName: "fileCard"
                anchors.centerIn: parent
                width: Math.min(parent.width - 2 * Theme.spacing.xl, 480)
                MaterialIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: root.attachment.fileCardIcon
                    size: Theme.sizes.fileCardIcon
                    color: "white"
                }
                Item { width: 1; height: Theme.spacing.l }
                Text {
                    objectName: "fileCardName"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.attachment.fileCardName
                    font: Theme.titleLarge.font
                    color: "white"
                    wrapMode: Text.Wrap
                }
                Item { width: 1; height: Theme.spacing.s }
                Text {
                    objectName: "fileCardKind"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.attachment.fileCardKind
                    font: Theme.bodyMedium.font
                    color: "#B3FFFFFF"
                }
                Item { width: 1; height: Theme.spacing.xl }
                KitFilledButton {
                    objectName: "openExternally"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.attachment.hasUploadedFile
                    text: root.attachment.openExternallyText
                    iconName: "open_in_new"
                    onClicked: root.attachment.openExternally()
                }
            }
        }
    }
}
