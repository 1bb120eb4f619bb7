import QtQuick
import QtTest
import Movara.Shared
import Movara.Testing

TestCase {
    id: testCase
    name: "Attachments"
    when: windowShown
    visible: true
    width: 640
    height: 480

    Component { id: modelComponent; AttachmentModel {} }
    Component { id: thumbnailComponent; AttachmentThumbnail { width: 80; height: 80 } }
    Component { id: fullscreenComponent; AttachmentFullscreenView { width: 640; height: 480 } }
    Component { id: mediaComponent; AttachmentMediaItem { width: 320; height: 180 } }
    Component { id: spyComponent; SignalSpy {} }

    function attachment(json, extra) {
        return createTemporaryObject(modelComponent, testCase, Object.assign({ json: json }, extra || {}));
    }

    function test_kindPlaceholders_data() {
        return [
            { tag: "pdf", json: { fileType: "pdf" }, label: "PDF" },
            { tag: "other", json: { fileType: "zip" }, label: "File" },
            { tag: "none", json: {}, label: "File" },
            { tag: "image without file", json: { fileType: "image" }, label: "Image" },
        ];
    }
    function test_kindPlaceholders(data) {
        const thumb = createTemporaryObject(thumbnailComponent, testCase, { attachment: attachment(data.json) });
        compare(findChild(thumb, "kindLabel").text, data.label);
    }

    function test_pickedImagesFromFileAndFromMemory() {
        const fromFile = createTemporaryObject(thumbnailComponent, testCase,
                                               { attachment: attachment({ fileType: "image" }, { localPath: TestMedia.imagePath }) });
        tryCompare(findChild(fromFile, "localImage"), "status", Image.Ready);
        const inMemory = attachment({ fileType: "image" });
        inMemory.setLocalContent(TestMedia.imageBytes, "image/png");
        compare(inMemory.thumbnail, AttachmentModel.LocalImageBytes);
        const fromBytes = createTemporaryObject(thumbnailComponent, testCase, { attachment: inMemory });
        tryCompare(findChild(fromBytes, "localImage"), "status", Image.Ready);
    }

    function test_privateImageWaitsForItsSignedAddress() {
        const resolved = attachment({ fileType: "image", requiresAuth: true, storagePath: "p/1" }, { docPath: "ProgressMedia/thumb-ok" });
        const thumb = createTemporaryObject(thumbnailComponent, testCase, { attachment: resolved });
        verify(findChild(thumb, "posterPlaceholder") !== null);
        verify(FakeMediaResolver.isAsked("ProgressMedia/thumb-ok"));
        FakeMediaResolver.answer("ProgressMedia/thumb-ok", "file://" + TestMedia.imagePath);
        tryVerify(() => findChild(thumb, "posterImage") !== null);
        tryCompare(findChild(thumb, "cachedImage"), "status", Image.Ready);

        const failing = attachment({ fileType: "image", requiresAuth: true, storagePath: "p/2" }, { docPath: "ProgressMedia/thumb-gone" });
        const broken = createTemporaryObject(thumbnailComponent, testCase, { attachment: failing });
        FakeMediaResolver.answer("ProgressMedia/thumb-gone", "");
        tryVerify(() => findChild(broken, "posterError") !== null);
    }

    function test_uploadingBadgeIsNoButton() {
        const model = attachment({ fileType: "pdf" }, { isUploading: true });
        const thumb = createTemporaryObject(thumbnailComponent, testCase, { attachment: model, removable: true });
        const taps = createTemporaryObject(spyComponent, testCase, { target: thumb, signalName: "tapped" });
        const removals = createTemporaryObject(spyComponent, testCase, { target: thumb, signalName: "removeRequested" });
        verify(findChild(thumb, "uploadSpinner").visible);
        mouseClick(findChild(thumb, "thumbnailBadge"));
        compare(taps.count, 1);
        compare(removals.count, 0);
        model.isUploading = false;
        verify(findChild(thumb, "removeIcon").visible);
        mouseClick(findChild(thumb, "thumbnailBadge"));
        compare(taps.count, 1);
        compare(removals.count, 1);
    }

    function test_noBadgeWithoutRemoval() {
        const thumb = createTemporaryObject(thumbnailComponent, testCase, { attachment: attachment({ fileType: "pdf" }) });
        verify(!findChild(thumb, "thumbnailBadge").visible);
    }

    function test_fileCards_data() {
        return [
            { tag: "picked pdf", json: { fileType: "pdf", fileName: "plan.pdf" }, local: "/tmp/plan.pdf",
              name: "plan.pdf", kind: "PDF (Not uploaded)", button: false },
            { tag: "uploaded pdf", json: { fileType: "pdf", fileName: "plan.pdf", fileUrl: "https://cdn.test/plan.pdf" }, local: "",
              name: "plan.pdf", kind: "PDF", button: true },
            { tag: "nothing known", json: {}, local: "", name: "Unknown file", kind: "FILE", button: false },
        ];
    }
    function test_fileCards(data) {
        const view = createTemporaryObject(fullscreenComponent, testCase,
                                           { attachment: attachment(data.json, { localPath: data.local }) });
        compare(findChild(view, "fileCardName").text, data.name);
        compare(findChild(view, "fileCardKind").text, data.kind);
        compare(findChild(view, "openExternally").visible, data.button);
        compare(findChild(view, "fullscreenTitle").text, data.json.fileName || "Attachment");
        verify(!findChild(view, "captionBand").visible);
    }

    function test_openExternallyGoesThroughTheOpener() {
        const view = createTemporaryObject(fullscreenComponent, testCase,
                                           { attachment: attachment({ fileType: "pdf", fileUrl: "https://cdn.test/plan.pdf" }) });
        const opened = createTemporaryObject(spyComponent, testCase, { target: KitServices, signalName: "linkOpened" });
        mouseClick(findChild(view, "openExternally"));
        compare(opened.count, 1);
        compare(opened.signalArguments[0][0], "https://cdn.test/plan.pdf");
    }

    function test_captionAndBackgroundClose() {
        const view = createTemporaryObject(fullscreenComponent, testCase,
                                           { attachment: attachment({ fileType: "zip" }), caption: "Day 3" });
        verify(findChild(view, "captionBand").visible);
        compare(findChild(view, "captionText").text, "Day 3");
        const closes = createTemporaryObject(spyComponent, testCase, { target: view, signalName: "closeRequested" });
        mouseClick(view, 10, view.height / 2);
        compare(closes.count, 1);
    }

    function test_privateImageWithoutAddressShowsTheErrorBlock() {
        const view = createTemporaryObject(fullscreenComponent, testCase, { attachment:
            attachment({ fileType: "image", requiresAuth: true, storagePath: "p/3" }, { docPath: "ProgressMedia/full-gone" }) });
        verify(findChild(view, "signedSpinner").visible);
        FakeMediaResolver.answer("ProgressMedia/full-gone", "");
        tryVerify(() => findChild(view, "imageError") !== null);
    }

    function test_pickedImageIsZoomable() {
        const view = createTemporaryObject(fullscreenComponent, testCase,
                                           { attachment: attachment({ fileType: "image" }, { localPath: TestMedia.imagePath }) });
        tryCompare(findChild(view, "zoomableImage"), "status", Image.Ready);
    }

    function test_privateVideoShowsPosterThenPlayer() {
        const model = attachment({ fileType: "video", requiresAuth: true, videoId: "vid-7" });
        const item = createTemporaryObject(mediaComponent, testCase, { attachment: model });
        verify(findChild(item, "playbackSpinner").visible);
        verify(!findChild(item, "attachmentMedia").visible);
        FakeMediaResolver.answer("vid-7|thumbnail", "file://" + TestMedia.imagePath);
        FakeMediaResolver.answer("vid-7|hls", "https://media.test/vid-7.m3u8");
        tryVerify(() => findChild(item, "attachmentMedia").visible);
        const media = findChild(item, "attachmentMedia");
        compare(media.url, "https://media.test/vid-7.m3u8");
        compare(media.type, "video");
        compare(String(media.thumbnailUrl), "file://" + TestMedia.imagePath);
    }

    function test_videoWithoutPlaybackAddressShowsTheErrorPoster() {
        const item = createTemporaryObject(mediaComponent, testCase,
                                           { attachment: attachment({ fileType: "video", requiresAuth: true, videoId: "vid-8" }) });
        FakeMediaResolver.answer("vid-8|hls", "");
        tryVerify(() => findChild(item, "playbackError").visible);
        verify(findChild(item, "posterFrame").visible);
    }
}
