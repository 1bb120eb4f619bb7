import QtQuick
import QtTest
import Movara.Shared
import Movara.PoseEstimation
import Movara.Testing

// The camera overlay as it binds its model: the banner, the developer box, the stopping card, the way to
// the set's recording, and the settings sheet whose closing refreshes the player.
TestCase {
    id: testCase
    name: "PoseEstimationOverlay"
    when: windowShown
    visible: true
    width: 420
    height: 640

    PoseOverlayFixture { id: fixture }

    Component {
        id: overlayComponent
        PoseEstimationOverlay { anchors.fill: parent; model: fixture.model }
    }

    Rectangle { id: picture; anchors.fill: parent; color: "#202020" }

    SignalSpy { id: recordingSpy; signalName: "lastRecordingRequested" }

    function overlayReading(reading) {
        fixture.read(reading)
        const overlay = createTemporaryObject(overlayComponent, picture)
        waitForRendering(overlay)
        return overlay
    }

    function shown(overlay, name) {
        const item = findChild(overlay, name)
        verify(item, name)
        return item.visible
    }

    function test_banners_data() {
        return [
            { tag: "no model for the exercise", reading: { elbowRules: true }, banner: "Rep counting not available for this exercise" },
            { tag: "elbows barely seen", reading: { learned: true, elbowRules: true, elbowsHidden: true },
              banner: "Ensure elbows are visible to enable rep counting" },
            { tag: "counting", reading: { learned: true, elbowRules: true }, banner: "" },
        ]
    }

    function test_banners(data) {
        const overlay = overlayReading(data.reading)
        compare(shown(overlay, "countingBanner"), data.banner !== "")
        if (data.banner !== "")
            compare(findChild(overlay, "bannerText").text, data.banner)
    }

    function test_theDeveloperBoxTheRecordingMarkAndTheStoppingCard() {
        let overlay = overlayReading({ learned: true })
        verify(!shown(overlay, "devReadouts"), "no developer box for a regular user")
        verify(!shown(overlay, "recordingMark"))
        verify(!shown(overlay, "stoppingCard"))

        overlay = overlayReading({ learned: true, developer: true, recording: true, ticks: 12, secondsUntilReset: 1.0 })
        verify(shown(overlay, "devReadouts"))
        const tick = findChild(overlay, "readout_tick")
        verify(tick && tick.visible)
        compare(tick.text, "tick 12/30")
        verify(shown(overlay, "recordingMark"))
        verify(shown(overlay, "stoppingCard"))
        fuzzyCompare(findChild(overlay, "stoppingRing").value, 0.8, 1e-9)
        if (fixture.screenshotDir.length > 0)
            grabImage(testCase).save(fixture.screenshotDir + "/pose-overlay-developer.png")
    }

    function test_theRecordedSetOffersItsRecording() {
        let overlay = overlayReading({ learned: true })
        verify(!shown(overlay, "viewLastRecording"), "a set without a video offers none")

        overlay = overlayReading({ learned: true, recordedSet: true })
        recordingSpy.target = overlay
        recordingSpy.clear()
        const button = findChild(overlay, "viewLastRecording")
        verify(button.visible)
        compare(button.text, "View last recording")
        mouseClick(button)
        compare(recordingSpy.count, 1)
    }

    function test_closingTheSettingsSheetRefreshesThePlayer() {
        const overlay = overlayReading({ learned: true })
        const button = findChild(overlay, "recordingSettingsButton")
        mouseClick(button)
        const sheet = button.sheet
        compare(sheet.objectName, "recordingSettingsSheet")
        tryCompare(sheet, "opened", true)
        compare(fixture.playerRefreshes, 0)
        sheet.close()
        tryCompare(sheet, "visible", false)
        compare(fixture.playerRefreshes, 1)
    }
}
