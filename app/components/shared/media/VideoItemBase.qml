import QtQuick
import QtQuick.Controls
import QtMultimedia
import Movara.Shared
import Movara.Texts

// One video with its own player: the loading view while it loads, the player when loaded, the processing
// view for a CDN video that failed (it may still be encoding) and the failed view for anything else. The
// player exists only while the item is shown; a retry drops it and loads a new one.
Item {
    id: root
    property string url: ""
    property bool isLocalFile: false
    property url thumbnailUrl
    property var aspectRatio: undefined
    // The silent looping preview: starts by itself at volume 0, has no controls.
    property bool plain: false
    // With controls: frame stepping (set review) or the standard ones with a mute button.
    property bool frameStepping: false
    property bool processingPoster: true
    property bool fullScreen: false

    readonly property MediaPlayer player: playerLoader.item ? playerLoader.item.player : null
    readonly property VideoItemState loadState: videoLoad
    readonly property real boxRatio: root.plain ? (root.aspectRatio ?? (root.videoRatio > 0 ? root.videoRatio : 16 / 9)) : 16 / 9
    property real videoRatio: 0

    implicitWidth: 320
    implicitHeight: root.width / root.boxRatio

    VideoItemState {
        id: videoLoad
        url: root.url
        isLocalFile: root.isLocalFile
        plain: root.plain
        pullZoneDomain: KitServices.pullZoneDomain
    }

    Item {
        id: stage
        objectName: "videoStage"
        parent: root.fullScreen && root.Overlay.overlay ? root.Overlay.overlay : root
        anchors.fill: parent
        z: root.fullScreen ? 1000 : 0

        Rectangle { anchors.fill: parent; color: "black"; visible: root.fullScreen }

        Loader {
            id: playerLoader
            objectName: "playerLoader"
            anchors.fill: parent
            active: videoLoad.playerActive
            visible: videoLoad.view === VideoItemState.Player
            sourceComponent: Item {
                property alias player: mediaPlayer

                AudioOutput { id: audioOut; volume: root.plain ? 0 : 1 }
                MediaPlayer {
                    id: mediaPlayer
                    objectName: "mediaPlayer"
                    source: videoLoad.source
                    loops: MediaPlayer.Infinite
                    audioOutput: MediaRules.hasAudioOutput() ? audioOut : null
                    videoOutput: surface.sink
                    onMediaStatusChanged: {
                        if (mediaPlayer.mediaStatus === MediaPlayer.LoadedMedia || mediaPlayer.mediaStatus === MediaPlayer.BufferedMedia) {
                            videoLoad.playerLoaded();
                            if (root.plain && mediaPlayer.playbackState !== MediaPlayer.PlayingState)
                                mediaPlayer.play();
                        } else if (mediaPlayer.mediaStatus === MediaPlayer.InvalidMedia) {
                            videoLoad.playerFailed(mediaPlayer.errorString);
                        }
                    }
                    onErrorOccurred: (error, errorString) => videoLoad.playerFailed(errorString)
                    onMetaDataChanged: {
                        const size = mediaPlayer.metaData.value(MediaMetaData.Resolution);
                        if (size && size.height > 0)
                            root.videoRatio = size.width / size.height;
                    }
                }
                VideoSurface {
                    id: surface
                    anchors.fill: parent
                }
                Loader {
                    anchors.fill: parent
                    active: !root.plain
                    sourceComponent: VideoControls {
                        objectName: "videoControls"
                        player: mediaPlayer
                        audio: audioOut
                        fullScreen: root.fullScreen
                        frameStepping: root.frameStepping
                        muteButton: !root.frameStepping
                        onToggleFullScreen: root.fullScreen = !root.fullScreen
                    }
                }
            }
        }

        VideoPlayerLoadingThumbnail {
            objectName: "videoLoading"
            anchors.fill: parent
            visible: videoLoad.view === VideoItemState.Loading
            thumbnailUrl: root.thumbnailUrl
        }

        VideoMessageView {
            objectName: "videoFailed"
            anchors.fill: parent
            visible: videoLoad.view === VideoItemState.Error
            // The plain preview shows only its button.
            iconName: root.plain ? "" : "error"
            message: root.plain ? "" : Texts.app.videoPlayer.failedToLoad
            actionIcon: "refresh"
            actionText: Texts.app.videoPlayer.tryAgain
            onActionClicked: videoLoad.retry()
        }

        Loader {
            objectName: "videoProcessing"
            anchors.fill: parent
            active: videoLoad.view === VideoItemState.Processing
            sourceComponent: VideoProcessingStatus {
                videoId: videoLoad.cdnVideoId
                thumbnailUrl: root.processingPoster ? root.thumbnailUrl : ""
                onReady: videoLoad.retry()
            }
        }
    }

    Component.onCompleted: videoLoad.start()
}
