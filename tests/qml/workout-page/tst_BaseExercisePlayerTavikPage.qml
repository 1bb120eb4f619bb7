import QtQuick
import QtQuick.Controls
import QtTest
import Movara.Shared
import Movara.WorkoutPage
import Movara.Testing

// The exercise page while the distance sensor measures: the content the chart setting chooses, following a
// recorded five-repetition set, the settings dialog that switches it, and the connection states.
TestCase {
    id: testCase
    name: "BaseExercisePlayerTavikPage"
    when: windowShown
    visible: true
    width: 1000
    height: 900

    TavikFixture { id: fixture }

    Component {
        id: backdropComponent
        Rectangle { color: Theme.background00 }
    }
    Component {
        id: pageComponent
        BaseExercisePlayerTavikPage { viewportHeight: 800 }
    }

    function shownChild(item, name) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (!child.visible)
                continue
            if (child.objectName === name)
                return child
            const found = shownChild(child, name)
            if (found !== null)
                return found
        }
        return null
    }

    function makePage(chartType, width) {
        fixture.load(chartType)
        const backdrop = createTemporaryObject(backdropComponent, testCase, { width: width, height: 900 })
        const page = createTemporaryObject(pageComponent, backdrop, { model: fixture.page(), width: width })
        waitForRendering(page)
        return page
    }

    function test_theBarsTheDistanceChartAndTheGameFollowTheSet() {
        // The game stands still with its start overlay until the set begins.
        let page = makePage(2, 1000)
        verify(shownChild(page, "coinGameStart") !== null)
        fixture.feed(60)
        verify(fixture.isExercising())
        tryVerify(() => shownChild(page, "coinGameStart") === null)
        verify(shownChild(page, "coinGame") !== null)

        page = makePage(0, 1000)
        // Mid-set: four repetitions done and the fifth on its way.
        fixture.feed(175)
        verify(fixture.isExercising())
        verify(fixture.recordedReps() >= 4)
        tryVerify(() => shownChild(page, "repBarChart") !== null)

        page = makePage(1, 1000)
        fixture.feed(175)
        tryVerify(() => shownChild(page, "distanceChart") !== null)
        fixture.setFrequency(0)
        page.model.tavik.changed()
        tryVerify(() => shownChild(page, "distanceChartWaiting") !== null)

    }

    function test_theDialogSwitchesTheChartAndOffersTheSensorRowsWhileConnected() {
        const page = makePage(0, 1000)
        mouseClick(shownChild(page, "tavikSettings"))
        const dialog = findChild(page, "tavikSettingsDialog")
        tryCompare(dialog, "opened", true)
        verify(findChild(dialog.contentItem, "tavikDisconnect").visible)
        verify(findChild(dialog.contentItem, "tavikCalibrate").visible)
        const names = ["repBarChart", "distanceChart", "coinGame"]
        for (let i = 2; i >= 0; --i) {
            if (!dialog.opened) {
                mouseClick(shownChild(page, "tavikSettings"))
                tryCompare(dialog, "opened", true)
            }
            mouseClick(findChild(dialog.contentItem, "tavikChartType" + i))
            tryCompare(dialog, "visible", false)
            compare(fixture.chartType(), i)
            compare(page.model.tavik.content, names[i])
        }
        mouseClick(shownChild(page, "tavikSettings"))
        tryCompare(dialog, "opened", true)
        mouseClick(findChild(dialog.contentItem, "tavikCalibrate"))
        tryCompare(dialog, "visible", false)
        compare(fixture.calibrationsOpened, 1)

        // Without a connection the dialog offers the chart types only.
        fixture.setConnection("disconnected")
        mouseClick(shownChild(page, "tavikSettings"))
        tryCompare(dialog, "opened", true)
        verify(!findChild(dialog.contentItem, "tavikDisconnect").visible)
        verify(!findChild(dialog.contentItem, "tavikCalibrate").visible)
        dialog.close()
    }

    function test_connectionStates() {
        const page = makePage(0, 1000)
        fixture.setConnection("connecting")
        tryVerify(() => shownChild(page, "tavikConnecting") !== null)
        fixture.setConnection("disconnected")
        tryVerify(() => shownChild(page, "tavikNotConnected") !== null)
        // A key named like a method of its texts' object reads its escaped property.
        compare(shownChild(page, "tavikConnect").text, "Connect")
        fixture.setConnection("connected")
        tryVerify(() => shownChild(page, "tavikConnected") !== null)
    }

    function test_anUnknownChartTypeShowsAnEmptyArea() {
        const page = makePage(7, 1000)
        verify(shownChild(page, "tavikEmptyContent") !== null)
    }

    function makeCameraPage(index, width) {
        const backdrop = createTemporaryObject(backdropComponent, testCase, { width: width, height: 900 })
        const page = createTemporaryObject(pageComponent, backdrop, { model: fixture.pageAt(index), width: width })
        waitForRendering(page)
        return page
    }

    // With the form recorded the page is the camera page: no set panel or sensor settings, the pose overlay
    // over the current exercise and "Start this exercise" on the other, which makes it current.
    function test_theCameraPageStartsItsExercise_data() {
        return [{ tag: "compact", width: 1000 }, { tag: "desktop", width: 1600 }]
    }
    function test_theCameraPageStartsItsExercise(data) {
        testCase.Window.window.width = data.width
        fixture.loadRecordedForm()
        const first = makeCameraPage(0, data.width)
        const second = makeCameraPage(1, data.width)
        for (const page of [first, second]) {
            verify(shownChild(page, "tavikCameraView") !== null)
            verify(shownChild(page, "poseEstimationPreview") !== null)
            compare(shownChild(page, "tavikContent"), null)
            compare(shownChild(page, "tavikSettings"), null)
        }
        verify(shownChild(first, "tavikPoseOverlay") !== null)
        compare(shownChild(first, "startThisExerciseStrip"), null)
        compare(shownChild(second, "tavikPoseOverlay"), null)
        const start = shownChild(second, "startThisExercise")
        verify(start !== null)
        // The second page lies over the first: the shots show it before and after its start.
        if (fixture.screenshotDir.length > 0)
            grabImage(second.parent).save(fixture.screenshotDir + "/tavik-camera-" + data.tag + "-other.png")

        mouseClick(start)
        compare(fixture.currentExercise(), 1)
        tryVerify(() => shownChild(second, "tavikPoseOverlay") !== null)
        compare(shownChild(second, "startThisExerciseStrip"), null)
        verify(shownChild(first, "startThisExerciseStrip") !== null)
        compare(shownChild(first, "tavikPoseOverlay"), null)
        if (fixture.screenshotDir.length > 0) {
            waitForRendering(second)
            grabImage(second.parent).save(fixture.screenshotDir + "/tavik-camera-" + data.tag + "-current.png")
        }
        testCase.Window.window.width = 1000
    }

    function test_screenshots_data() {
        const rows = []
        for (const width of [1000, 1500, 1600]) {
            rows.push({ tag: "bars-" + width, chartType: 0, width: width, connection: "connected" })
            rows.push({ tag: "distance-" + width, chartType: 1, width: width, connection: "connected" })
            rows.push({ tag: "game-" + width, chartType: 2, width: width, connection: "connected" })
        }
        rows.push({ tag: "not-connected-1000", chartType: 0, width: 1000, connection: "disconnected" })
        rows.push({ tag: "connecting-1000", chartType: 0, width: 1000, connection: "connecting" })
        return rows
    }
    function test_screenshots(data) {
        if (fixture.screenshotDir.length === 0)
            skip("MOVARA_SCREENSHOT_DIR is not set")
        testCase.Window.window.width = data.width
        const page = makePage(data.chartType, data.width)
        // Mid-set: four repetitions done and the fifth on its way.
        fixture.feed(data.chartType === 2 ? 150 : 175)
        fixture.setConnection(data.connection)
        wait(300)
        waitForRendering(page)
        const backdrop = page.parent
        backdrop.height = Math.max(page.implicitHeight, 600)
        waitForRendering(backdrop)
        grabImage(backdrop).save(fixture.screenshotDir + "/tavik-page-" + data.tag + ".png")
    }
}
