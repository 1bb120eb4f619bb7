import QtQuick
import Movara.Shared
import Movara.Texts

// One image, video or YouTube video in the slot its caller sizes. It plays exactly the address it is given;
// in data-save mode on mobile data it fetches nothing and says why.
Item {
    id: root
    property string url: ""
    property url thumbnailUrl
    property string type: ""
    property bool showControls: false
    property bool videoPlaceholderOnly: false
    property bool isLocalFile: false

    // Data-save mode counts as it was when the item was built; the connection is followed live.
    property bool dataSaveAtBuild: false
    readonly property int view: MediaRules.view(root.url, root.type, root.showControls, root.videoPlaceholderOnly,
                                                root.isLocalFile, root.dataSaveAtBuild, KitServices.isMobileConnection)

    implicitWidth: 320
    implicitHeight: content.item ? content.item.implicitHeight : 180

    Loader {
        id: content
        objectName: "mediaContent"
        anchors.fill: parent
        sourceComponent: {
            switch (root.view) {
            case MediaRules.NoSource: return noSource;
            case MediaRules.DataSave: return dataSave;
            case MediaRules.Image: return networkImage;
            case MediaRules.LocalImage: return localImage;
            case MediaRules.VideoPlaceholder: return videoPlaceholder;
            case MediaRules.ControlsVideo: return controlsVideo;
            case MediaRules.PlainVideo: return plainVideo;
            case MediaRules.Youtube: return youtube;
            case MediaRules.YoutubeError: return youtubeError;
            default: return unsupported;
            }
        }
    }

    Component {
        id: noSource
        Item {
            objectName: "noSourcePlaceholder"
            clip: true
            Image {
                anchors.fill: parent
                source: KitServices.contentPlaceholder
                fillMode: Image.PreserveAspectCrop
            }
            Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.3) }
            Text {
                objectName: "noSourceText"
                anchors.centerIn: parent
                // A thumbnail too small for the words (an app bar's icon) shows the placeholder picture alone,
                // not the words cut off at its edges.
                visible: implicitHeight * scale <= parent.height
                scale: MediaRules.noSourceTextScale(parent.width)
                // On a small thumbnail the words wrap inside it rather than run past its edges.
                width: Math.max(0, parent.width - 8) / scale
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                text: Texts.app.videoPlayer.noPreviewAvailable
                font.family: Theme.bodyMedium.font.family
                font.pixelSize: 16
                lineHeight: 1.3
                color: Qt.alpha(Theme.darkText, 0.85)
            }
        }
    }
    Component {
        id: dataSave
        Item {
            objectName: "dataSavePlaceholder"
            implicitHeight: width * 9 / 16
            clip: true
            Image {
                anchors.fill: parent
                source: KitServices.editionContentPlaceholder
                fillMode: Image.PreserveAspectCrop
            }
            Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.5) }
            Text {
                objectName: "dataSaveText"
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.spacing.l
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: Texts.app.videoPlayer.turnOffDataSaveModeToViewThisMedia
                font: Theme.bodyMedium.font
                color: Theme.textAlpha
            }
        }
    }
    Component {
        id: networkImage
        Image {
            objectName: "mediaImage"
            source: root.url
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            cache: true
            clip: true
        }
    }
    Component {
        id: localImage
        Image {
            objectName: "mediaImage"
            source: MediaRules.localFileUrl(root.url)
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            clip: true
        }
    }
    Component {
        id: videoPlaceholder
        Item {
            objectName: "videoPlaceholder"
            MaterialIcon { anchors.centerIn: parent; name: "play_arrow"; size: 50; color: Theme.text }
        }
    }
    Component {
        id: controlsVideo
        ControlsVideoItemNativeSimple {
            objectName: "controlsVideo"
            url: root.url
            thumbnailUrl: root.thumbnailUrl
            isLocalFile: root.isLocalFile
        }
    }
    Component {
        id: plainVideo
        VideoItemNativeSimple {
            objectName: "plainVideo"
            url: root.url
            thumbnailUrl: root.thumbnailUrl
        }
    }
    Component {
        id: youtube
        YoutubePlayerItem {
            objectName: "youtubeItem"
            videoId: MediaRules.youtubeVideoId(root.url)
        }
    }
    Component {
        id: youtubeError
        Item {
            objectName: "youtubeError"
            MaterialIcon { anchors.centerIn: parent; name: "error"; size: 50; color: Theme.textAlpha }
        }
    }
    Component {
        id: unsupported
        Text {
            objectName: "unsupportedMedia"
            text: MediaRules.unsupportedMediaType(root.type)
            color: Theme.error
            font: Theme.bodySmall.font
            wrapMode: Text.Wrap
        }
    }

    Component.onCompleted: root.dataSaveAtBuild = KitServices.dataSaveMode
}
