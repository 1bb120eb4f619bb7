import QtQuick
import QtTest
import Movara.PoseEstimationTestPage
import Movara.Testing

// The pose test page on a device whose only camera faces back: why there is no camera, with the actions, then
// a picked video whose pose track puts the skeleton over it.
TestCase {
    id: testCase
    name: "PoseEstimationTestPage"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    Component { id: fixtureComponent; PoseTestPageFixture {} }
    Component { id: pageComponent; PoseEstimationTestPage { anchors.fill: parent } }

    function child(page, name) {
        const item = findChild(page, name)
        verify(item, name)
        return item
    }

    function test_saysThereIsNoFrontCameraThenShowsThePickedVideosSkeleton() {
        const fixture = createTemporaryObject(fixtureComponent, testCase)
        const page = pageComponent.createObject(testCase, { model: fixture.model })
        wait(50)
        compare(child(page, "poseTestTitle").text, "Pose Test (Camera)")
        verify(!child(page, "poseTestProgress").visible, "no camera faces front")
        compare(child(page, "poseTestProblem").text, "Camera not available: no camera faces front")
        verify(child(page, "pickVideo").visible)
        verify(child(page, "switchCamera").visible)
        if (fixture.screenshotDir.length > 0)
            grabImage(testCase).save(fixture.screenshotDir + "/pose-test-no-front-camera.png")

        mouseClick(child(page, "pickVideo"))
        tryCompare(child(page, "poseTestTitle"), "text", "Pose Test (Video)")
        verify(child(page, "switchToCamera").visible)
        tryVerify(() => child(page, "poseTestVideo").visible)
        verify(!child(page, "poseTestProblem").visible)
        verify(!child(page, "poseTestPainter").visible, "no frame analysed yet")
        fixture.tickAt(3000)
        tryVerify(() => child(page, "poseTestPainter").visible)
        if (fixture.screenshotDir.length > 0)
            grabImage(testCase).save(fixture.screenshotDir + "/pose-test-video-with-track.png")
        page.destroy()
    }
}
