import QtQuick
import QtTest
import Movara.Shared
import Movara.TavikCalibrationPage
import Movara.Testing

// The calibration page over the simulated sensor: a run stores the measured reference in the device's
// stored properties; without a connection "Calibrate" is disabled.
TestCase {
    id: testCase
    name: "TavikCalibrationPage"
    when: windowShown
    visible: true
    width: 800
    height: 900

    TavikFixture { id: fixture }

    Component {
        id: pageComponent
        TavikCalibrationPage { width: 800; height: 900 }
    }

    function test_aRunStoresTheNewReference() {
        fixture.load(0)
        const page = createTemporaryObject(pageComponent, testCase, { model: fixture.calibrationPage() })
        waitForRendering(page)
        const button = findChild(page, "calibrate")
        compare(button.text, "Calibrate")
        verify(button.enabled)
        mouseClick(findChild(page, "sensorAbove"))
        compare(findChild(page, "stepTitle").text, "Reference Position (Highest)")
        mouseClick(button)
        compare(button.text, "Measuring...")
        verify(!button.enabled)
        fixture.holdDuringCalibration(243)
        tryCompare(button, "text", "Calibrate Again")
        compare(findChild(page, "resultValue").text, "Value: 243 mm")
        tryVerify(() => fixture.storedReference() === 243)
        compare(findChild(page, "lowestPin").text, "Lowest pin position height: 243 mm")
        if (fixture.screenshotDir.length > 0)
            grabImage(page).save(fixture.screenshotDir + "/tavik-calibration-800.png")
    }

    function test_calibrateIsDisabledWithoutAConnection() {
        fixture.load(0)
        const page = createTemporaryObject(pageComponent, testCase, { model: fixture.calibrationPage() })
        fixture.setConnection("disconnected")
        waitForRendering(page)
        verify(!findChild(page, "calibrate").enabled)
        fixture.setConnection("connected")
        verify(findChild(page, "calibrate").enabled)
    }

    function test_theStepCardKeepsItsTextsInsideItsFrameAndLinesUpWithTheButton() {
        fixture.load(0)
        const page = createTemporaryObject(pageComponent, testCase, { model: fixture.calibrationPage() })
        waitForRendering(page)
        const card = findChild(page, "stepCard")
        const button = findChild(page, "calibrate")
        const title = findChild(page, "stepTitle").mapToItem(card, 0, 0)
        verify(title.x >= 12 && title.y >= 12, "the title keeps clear of the card's edge: " + title.x + ", " + title.y)
        const lowest = findChild(page, "lowestPin")
        verify(lowest.mapToItem(card, 0, lowest.height).y <= card.height - 12, "and so does its last line")
        compare(card.mapToItem(page, 0, 0).x, button.mapToItem(page, 0, 0).x)
        compare(card.width, button.width)
    }
}
