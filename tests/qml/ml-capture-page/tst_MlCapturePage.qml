import QtQuick
import QtTest
import Movara.MlCapturePage
import Movara.Testing

// The capture page over fake capture sessions and a fake camera: the lobby with and without a camera, the
// session screen of the main and a secondary device, the sheets and the retake question.
TestCase {
    id: testCase
    name: "MlCapturePage"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    Component { id: cameraFixture; MlCapturePageFixture {} }
    Component { id: desktopFixture; MlCapturePageFixture { noCamera: true } }
    Component {
        id: pageComponent
        MlCapturePage { anchors.fill: parent }
    }

    function openPage(fixture) {
        const page = pageComponent.createObject(testCase, { model: fixture.model })
        verify(page)
        return page
    }

    // The page goes before its fixture, which takes the page's model with it.
    function closePage(page) {
        page.destroy()
        wait(0)
    }

    function item(page, name) {
        const found = findChild(page, name)
        verify(found, name)
        return found
    }

    function shot(fixture, name) {
        if (fixture.screenshotDir.length > 0)
            grabImage(testCase).save(fixture.screenshotDir + "/" + name + ".png")
    }

    function test_theLobbyWithoutACamera() {
        const fixture = createTemporaryObject(desktopFixture, testCase)
        const page = openPage(fixture)
        fixture.listSessions()
        tryVerify(() => item(page, "cameraErrorBox").visible)
        verify(item(page, "mlCaptureLobby").visible)
        compare(item(page, "cameraErrorText").text, "Camera init failed: CameraAccessDenied: No camera service on this device")
        compare(item(page, "createSessionButton").text, "Initializing camera…")
        verify(!item(page, "createSessionButton").enabled)
        shot(fixture, "lobby-camera-error")
        mouseClick(item(page, "joinButton"))
        compare(fixture.model.sheet, MlCapturePageViewModel.None, "joining waits for the camera")
        closePage(page)
    }

    function test_theLobbyWithACameraCreatesASession() {
        const fixture = createTemporaryObject(cameraFixture, testCase)
        const page = openPage(fixture)
        tryVerify(() => fixture.model.cameraReady)
        verify(!item(page, "cameraErrorBox").visible)
        compare(item(page, "createSessionButton").text, "Create new session (as main)")
        compare(item(page, "noLiveSessions").text, "No live sessions. Create one above, or wait for a teammate to.")
        verify(item(page, "noLiveSessions").visible)
        fixture.listSessions()
        verify(!item(page, "noLiveSessions").visible)
        shot(fixture, "lobby-ready")

        mouseClick(item(page, "createSessionButton"))
        const sheet = item(page, "createSheet")
        tryVerify(() => sheet.opened)
        compare(item(page, "createLabelInput").text, "main")
        item(page, "createExerciseInput").text = "pull-up-weighted"
        shot(fixture, "sheet-create")
        mouseClick(item(page, "createSubmit"))
        tryVerify(() => !sheet.visible)
        verify(item(page, "recordingView").visible)
        verify(!item(page, "mlCaptureLobby").visible)
        closePage(page)
    }

    function test_joinSheetOpensFromTheList() {
        const fixture = createTemporaryObject(cameraFixture, testCase)
        const page = openPage(fixture)
        tryVerify(() => fixture.model.cameraReady)
        fixture.listSessions()
        mouseClick(item(page, "joinButton"))
        const sheet = item(page, "joinSheet")
        tryVerify(() => sheet.opened)
        compare(item(page, "joinSheetTitle").text, "Join \"(unnamed)\"")
        verify(item(page, "joinLabelInput").text.startsWith("cam-"))
        shot(fixture, "sheet-join")
        sheet.close()
        tryCompare(fixture.model, "sheet", MlCapturePageViewModel.None)
        closePage(page)
    }

    function test_mainDeviceControls_data() {
        return [
            { tag: "idle", status: "idle", buttons: ["control_start"], clip: "joined" },
            { tag: "recording", status: "recording", buttons: ["control_retake", "control_stop"], clip: "recording" },
            { tag: "stopping", status: "stopping", buttons: ["control_wait"], clip: "uploading" },
            { tag: "complete", status: "complete", buttons: ["control_newTake"], clip: "uploaded" },
        ]
    }

    function test_mainDeviceControls(data) {
        const fixture = createTemporaryObject(cameraFixture, testCase)
        const page = openPage(fixture)
        tryVerify(() => fixture.model.cameraReady)
        fixture.setOwnClipStatus(data.clip)
        fixture.joined(true, data.status, data.clip)
        tryVerify(() => item(page, "recordingView").visible)
        compare(item(page, "captureTitle").text, "Pull-up take")
        verify(item(page, "mainControls").visible)
        verify(!item(page, "secondaryStatus").visible)
        for (const name of data.buttons)
            verify(item(page, name).visible, name)
        compare(item(page, "editSessionButton").enabled, data.status === "idle" || data.status === "complete")
        compare(item(page, "switchCameraButton").enabled, data.status !== "recording" && data.status !== "stopping")
        shot(fixture, "session-main-" + data.tag)
        closePage(page)
    }

    function test_startAndForceCompleteReachTheSessions() {
        const fixture = createTemporaryObject(cameraFixture, testCase)
        const page = openPage(fixture)
        tryVerify(() => fixture.model.cameraReady)
        fixture.joined(true, "idle")
        mouseClick(item(page, "control_start"))
        compare(fixture.calls("mainStartRecording"), 1)

        fixture.joined(true, "stopping")
        verify(!item(page, "control_wait").enabled)
        fixture.advance(10000)
        const force = item(page, "control_forceComplete")
        compare(force.text, "Force complete")
        shot(fixture, "session-main-force-complete")
        mouseClick(force)
        compare(fixture.calls("mainForceComplete"), 1)
        closePage(page)
    }

    function test_retakeAsksFirst() {
        const fixture = createTemporaryObject(cameraFixture, testCase)
        const page = openPage(fixture)
        tryVerify(() => fixture.model.cameraReady)
        fixture.joined(true, "recording")
        // The bar's row places its new buttons when it is next polished, which a loaded or fast machine may
        // not have done after one turn of the event loop.
        waitForItemPolished(item(page, "mainControls"))
        mouseClick(item(page, "control_retake"))
        const dialog = item(page, "retakeDialog")
        tryVerify(() => dialog.opened)
        compare(dialog.title, "Retake?")
        shot(fixture, "dialog-retake")
        mouseClick(item(page, "retakeKeep"))
        tryVerify(() => !dialog.visible)
        compare(fixture.calls("mainRetake"), 0)

        mouseClick(item(page, "control_retake"))
        tryVerify(() => dialog.opened)
        mouseClick(item(page, "retakeDiscard"))
        tryVerify(() => !dialog.visible)
        compare(fixture.calls("mainRetake"), 1)
        closePage(page)
    }

    function test_aSecondaryDeviceShowsTheStatus() {
        const fixture = createTemporaryObject(cameraFixture, testCase)
        const page = openPage(fixture)
        tryVerify(() => fixture.model.cameraReady)
        fixture.setOwnClipStatus("recording")
        fixture.joined(false, "recording", "recording")
        tryVerify(() => item(page, "secondaryStatus").visible)
        verify(!item(page, "mainControls").visible)
        compare(item(page, "secondaryStatus").text, "Recording")
        compare(item(page, "stripTitle").text, "Pull-up take · recording")
        shot(fixture, "session-secondary-recording")

        fixture.setOwnClipStatus("joined")
        fixture.joined(false, "idle")
        mouseClick(item(page, "editSessionButton"))
        const sheet = item(page, "editSheet")
        tryVerify(() => sheet.opened)
        verify(item(page, "editReadOnly").visible)
        verify(!item(page, "editExercise").visible)
        compare(item(page, "editLabelInput").text, "side cam")
        shot(fixture, "sheet-edit-secondary")
        sheet.close()
        tryVerify(() => !sheet.visible)

        mouseClick(item(page, "leaveButton"))
        tryVerify(() => item(page, "mlCaptureLobby").visible)
        compare(item(page, "captureTitle").text, "ML Capture (dev)")
        closePage(page)
    }

    function test_theMainDevicesEditSheet() {
        const fixture = createTemporaryObject(cameraFixture, testCase)
        const page = openPage(fixture)
        tryVerify(() => fixture.model.cameraReady)
        fixture.joined(true, "idle")
        mouseClick(item(page, "editSessionButton"))
        const sheet = item(page, "editSheet")
        tryVerify(() => sheet.opened)
        verify(item(page, "editExercise").visible)
        compare(item(page, "editExerciseInput").text, "pull-up")
        compare(item(page, "editNameInput").text, "Pull-up take")
        shot(fixture, "sheet-edit-main")
        item(page, "editLabelInput").text = "overhead"
        mouseClick(item(page, "editSubmit"))
        tryVerify(() => !sheet.visible)
        compare(fixture.calls("updateSessionMetadata"), 1)
        compare(fixture.calls("updateOwnClipMetadata"), 1)
        closePage(page)
    }
}
