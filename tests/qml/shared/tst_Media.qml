import QtQuick
import QtTest
import QtMultimedia
import Movara.Shared
import Movara.Testing

TestCase {
    id: testCase
    name: "Media"
    when: windowShown
    visible: true
    width: 640
    height: 480

    Component { id: mediaItem; MediaItem { width: 320; height: 180 } }
    Component { id: controlsVideo; ControlsVideoItemNativeSimple { width: 320 } }
    Component { id: plainVideo; VideoItemNativeSimple { width: 320 } }
    Component { id: steppingVideo; CustomControlsVideoItem { width: 320 } }
    Component { id: mistakeFrame; MistakeFrameImage { width: 320 } }
    Component { id: spy; SignalSpy {} }
    Component { id: avatar; RoundedImage { width: 40; height: 40; radius: 20 } }

    function cleanup() {
        KitServices.dataSaveMode = false;
        KitServices.isMobileConnection = true;
    }

    function content(item) {
        return findChild(item, "mediaContent").item;
    }

    function test_placeholderWithoutSource_data() {
        return [
            { tag: "no address", url: "", type: "image" },
            { tag: "no type", url: "https://example.org/a.jpg", type: "" },
            { tag: "youtube without address", url: "", type: "youtube" }
        ];
    }
    function test_placeholderWithoutSource(data) {
        const item = createTemporaryObject(mediaItem, testCase, { url: data.url, type: data.type, width: 200 });
        compare(content(item).objectName, "noSourcePlaceholder");
        compare(findChild(item, "noSourceText").scale, 0.75);
    }

    // A thumbnail narrower than the words: they wrap and stay inside it.
    function test_placeholderTextStaysInsideASmallThumbnail() {
        const item = createTemporaryObject(mediaItem, testCase, { url: "", type: "image", width: 78, height: 78 });
        const text = findChild(item, "noSourceText");
        verify(text.lineCount > 1);
        verify(text.contentWidth * text.scale <= 78, "drawn " + text.contentWidth * text.scale + " wide");
    }

    function test_dataSaveFollowsTheConnection() {
        KitServices.dataSaveMode = true;
        const item = createTemporaryObject(mediaItem, testCase, { url: TestMedia.imagePath, type: "image", isLocalFile: true });
        compare(content(item).objectName, "dataSavePlaceholder");
        KitServices.isMobileConnection = false;
        compare(content(item).objectName, "mediaImage");
        KitServices.isMobileConnection = true;
        compare(content(item).objectName, "dataSavePlaceholder");
        // Without data-save mode at build time the connection does not matter.
        KitServices.dataSaveMode = false;
        const unsaved = createTemporaryObject(mediaItem, testCase, { url: TestMedia.imagePath, type: "image", isLocalFile: true });
        compare(content(unsaved).objectName, "mediaImage");
    }

    function test_localImageIsShown() {
        const item = createTemporaryObject(mediaItem, testCase, { url: TestMedia.imagePath, type: "image", isLocalFile: true });
        tryCompare(content(item), "status", Image.Ready);
        compare(content(item).fillMode, Image.PreserveAspectCrop);
    }

    // A person's picture that is missing or does not load shows the placeholder symbol; a loaded one does
    // not, and an image without a placeholder icon shows nothing in its place.
    function test_roundedImagePlaceholder_data() {
        return [
            { tag: "no picture", source: "", icon: "person", placeholder: true },
            { tag: "unreachable picture", source: "file:///nonexistent/avatar.png", icon: "person", placeholder: true },
            { tag: "loaded picture", source: "file://" + TestMedia.imagePath, icon: "person", placeholder: false },
            { tag: "no placeholder asked", source: "", icon: "", placeholder: false }
        ];
    }
    function test_roundedImagePlaceholder(data) {
        const image = createTemporaryObject(avatar, testCase, { source: data.source, placeholderIcon: data.icon });
        tryVerify(() => image.status !== Image.Loading);
        compare(findChild(image, "imagePlaceholder").item !== null, data.placeholder);
    }

    // The rounded mask is its own file, read only where the renderer masks (never here, under the software
    // renderer): the file must load, and its corners take the radius of the image its layer draws.
    Component {
        id: maskedPicture
        Item {
            property alias image: picture
            property alias layerSource: drawn
            RoundedImage { id: picture; width: 40; height: 40; radius: 12 }
            ShaderEffectSource { id: drawn; sourceItem: picture }
        }
    }
    function test_roundedImageMaskTakesTheImagesRadius() {
        const holder = createTemporaryObject(maskedPicture, testCase);
        verify(!holder.image.masked);
        compare(holder.image.layer.effect, null);
        const mask = Qt.createComponent("qrc:/qt/qml/Movara/Shared/app-bar/RoundedImageMask.qml");
        compare(mask.status, Component.Ready, mask.errorString());
        const effect = mask.createObject(holder, { source: holder.layerSource });
        verify(effect);
        const corners = findChild(effect, "roundedImageCorners");
        compare(corners.radius, 12);
        holder.image.radius = 20;
        compare(corners.radius, 20);
        effect.destroy();
    }

    function test_videoPreviewCreatesNoPlayer() {
        const item = createTemporaryObject(mediaItem, testCase,
                                           { url: "https://example.org/a.mp4", type: "video", videoPlaceholderOnly: true });
        compare(content(item).objectName, "videoPlaceholder");
        compare(findChild(item, "mediaPlayer"), null);
    }

    function test_youtubeOpensTheWatchPage() {
        const item = createTemporaryObject(mediaItem, testCase, { url: "https://youtu.be/abc", type: "youtube" });
        compare(content(item).objectName, "youtubeItem");
        const opened = createTemporaryObject(spy, testCase, { target: KitServices, signalName: "linkOpened" });
        mouseClick(findChild(item, "youtubeTap"));
        mouseClick(findChild(item, "youtubeTap"));
        compare(opened.count, 2);
        compare(opened.signalArguments[0][0], "https://www.youtube.com/watch?v=abc");
        const broken = createTemporaryObject(mediaItem, testCase, { url: "https://youtube.com/about", type: "youtube" });
        compare(content(broken).objectName, "youtubeError");
    }

    function test_unsupportedTypeSaysSo() {
        const item = createTemporaryObject(mediaItem, testCase, { url: "https://example.org/a.mp3", type: "audio" });
        compare(content(item).text, "Unsupported Media Type audio");
    }

    function test_missingLocalVideoOffersToTryAgain() {
        const item = createTemporaryObject(controlsVideo, testCase, { url: "/no/such/video.mp4", isLocalFile: true });
        tryVerify(() => findChild(item, "videoFailed").visible, 10000);
        compare(findChild(findChild(item, "videoFailed"), "videoMessage").text, "Failed to load.");
        mouseClick(findChild(findChild(item, "videoFailed"), "videoAction"));
        compare(item.loadState.attempt, 1);
        tryVerify(() => findChild(item, "videoFailed").visible, 10000);
    }

    function test_localVideoWaitsForPlayThenPlays() {
        if (TestMedia.videoPath.length === 0)
            skip("ffmpeg is needed to make the test video");
        const item = createTemporaryObject(controlsVideo, testCase, { url: TestMedia.videoPath, isLocalFile: true });
        tryCompare(item.loadState, "view", VideoItemState.Player, 10000);
        compare(item.player.playbackState, MediaPlayer.StoppedState);
        compare(findChild(item, "videoTime").text, "00:00 / 00:02");
        mouseClick(findChild(item, "playPause"));
        tryVerify(() => item.player.position > 0, 10000);
        compare(item.player.loops, MediaPlayer.Infinite);
    }

    // A video with sound plays on a machine without an audio output too (the player then gets none: Qt's
    // FFmpeg backend would end the program in its audio thread), and with one where there is one.
    function test_aVideoWithSoundPlaysWhateverTheAudioOutputs() {
        if (TestMedia.videoWithSoundPath.length === 0)
            skip("ffmpeg is needed to make the test video");
        const item = createTemporaryObject(controlsVideo, testCase, { url: TestMedia.videoWithSoundPath, isLocalFile: true });
        tryCompare(item.loadState, "view", VideoItemState.Player, 10000);
        mouseClick(findChild(item, "playPause"));
        tryVerify(() => item.player.position > 500, 10000);
        compare(item.player.audioOutput !== null, MediaRules.hasAudioOutput());
    }

    // Frame stepping goes no further than the video: at its start there is no frame before.
    function test_frameSteppingStopsAtTheStart() {
        if (TestMedia.videoPath.length === 0)
            skip("ffmpeg is needed to make the test video");
        const item = createTemporaryObject(steppingVideo, testCase, { url: TestMedia.videoPath, isLocalFile: true });
        tryCompare(item.loadState, "view", VideoItemState.Player, 10000);
        tryVerify(() => item.player.duration > 0, 10000);
        const previous = findChild(item, "previousFrame");
        compare(previous.enabled, false);
        mouseClick(findChild(item, "nextFrame"));
        tryVerify(() => item.player.position > 0, 10000);
        compare(previous.enabled, true);
        mouseClick(previous);
        tryCompare(item.player, "position", 0, 10000);
        compare(previous.enabled, false);
    }

    function test_plainPreviewPlaysSilently() {
        if (TestMedia.videoPath.length === 0)
            skip("ffmpeg is needed to make the test video");
        const item = createTemporaryObject(plainVideo, testCase, { url: "file://" + TestMedia.videoPath });
        tryCompare(item.loadState, "view", VideoItemState.Player, 10000);
        tryCompare(item.player, "playbackState", MediaPlayer.PlayingState, 10000);
        // Silent by its volume, or by having no audio output on a machine without one.
        verify(item.player.audioOutput === null || item.player.audioOutput.volume === 0);
        compare(findChild(item, "videoControls"), null);
    }

    function test_unresolvableMistakeFrameTakesNoRoom() {
        const frame = createTemporaryObject(mistakeFrame, testCase, { storageUrl: "gs://bucket/gone.png" });
        compare(frame.implicitHeight, 0);
        verify(!frame.visible);
    }
}
