import QtQuick
import QtTest
import Movara.MlRepClassifierPage
import Movara.Testing

// The classifier page over the replay camera and the shipped squat model: the recording's ten squats are
// counted, "Reset" brings the count back to 0; without a camera the page says it is opening one.
TestCase {
    id: testCase
    name: "MlRepClassifierPage"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    Component { id: replayFixture; MlRepClassifierPageFixture {} }
    Component { id: desktopFixture; MlRepClassifierPageFixture { noCamera: true } }
    Component {
        id: pageComponent
        MlRepClassifierPage { anchors.fill: parent }
    }

    // Each test destroys its page before its fixture goes, which takes the page's model with it.
    function openPage(fixture) {
        const page = pageComponent.createObject(testCase, { model: fixture.model })
        verify(page)
        return page
    }

    function text(page, name) {
        const item = findChild(page, name)
        verify(item, name)
        return item.text
    }

    function shown(page, name) {
        const item = findChild(page, name)
        verify(item, name)
        return item.visible
    }

    function test_countsTheRecordedSquatsAndResets() {
        const fixture = createTemporaryObject(replayFixture, testCase)
        const page = openPage(fixture)
        tryVerify(() => fixture.model.cameraReady, 5000)
        verify(!shown(page, "initializingCamera"))
        compare(text(page, "classifierTitle"), "ML Rep Classifier · Squat")
        compare(fixture.model.exerciseMenu[0].text, "Squat ⟂", "the shipped model comes from the network")
        verify(fixture.model.exerciseMenu[0].checked)

        verify(fixture.showFrames(fixture.frameCount))
        compare(text(page, "classifierRepCount"), "10")
        verify(shown(page, "classifierPainter"))
        verify(!shown(page, "warmingUpNote"))
        if (fixture.screenshotDir.length > 0)
            grabImage(testCase).save(fixture.screenshotDir + "/ml-rep-classifier-counting.png")

        mouseClick(findChild(page, "resetCounting"))
        compare(text(page, "classifierRepCount"), "0")
        verify(shown(page, "warmingUpNote"), "the window fills again after a reset")
        page.destroy()
    }

    function test_withoutACameraItSaysThereIsNone() {
        const fixture = createTemporaryObject(desktopFixture, testCase)
        const page = openPage(fixture)
        wait(50)
        verify(shown(page, "initializingCamera"))
        tryCompare(findChild(page, "initializingCamera"), "text",
                   "Camera not available: CameraAccessDenied: No camera service on this device")
        verify(!shown(page, "classifierCameraBox"))
        verify(shown(page, "classifierStats"), "the panel shows the model although no frame comes")
        if (fixture.screenshotDir.length > 0)
            grabImage(testCase).save(fixture.screenshotDir + "/ml-rep-classifier-no-camera.png")
        page.destroy()
    }
}
