import QtQuick
import QtQuick.Controls
import QtTest
import Movara.Shared
import Movara.CardioWorkoutPage
import Movara.Testing

TestCase {
    id: testCase
    name: "CardioPages"
    when: windowShown
    visible: true
    width: 1280
    height: 1000

    Component { id: fixtureComponent; CardioPagesFixture {} }
    Component { id: pageComponent; CardioWorkoutPage {} }
    Component { id: startComponent; StartCardioSessionDialog {} }

    Item { id: stage; width: 1280; height: 1000 }

    property string fixtureDir: ""
    property var made: []

    function makeFixture() {
        var fixture = fixtureComponent.createObject(testCase)
        made.push(fixture)
        return fixture
    }
    function make(component, properties) {
        var view = component.createObject(stage, properties)
        verify(view)
        made.push(view)
        return view
    }
    function cleanup() {
        while (made.length > 0)
            made.pop().destroy()
        wait(0)
    }
    function tap(item) {
        waitForItemPolished(item)
        waitForRendering(item)
        mouseClick(item)
    }
    function shoot(name) {
        if (fixtureDir.length > 0) {
            wait(1100) // the interval bar's animation
            waitForRendering(stage)
            grabImage(stage).save(fixtureDir + "/" + name + ".png")
        }
    }
    function visibleNamed(root, name) {
        var out = []
        var stack = [root]
        while (stack.length > 0) {
            var item = stack.pop()
            if (item.objectName === name && item.visible)
                out.push(item)
            // A list property, not an array: copied so that the popups' content items can be looked up in it.
            var children = Array.prototype.slice.call(item.children || [])
            for (var i = children.length - 1; i >= 0; --i)
                stack.push(children[i])
            if (item.contentItem && item.contentItem !== item && children.indexOf(item.contentItem) < 0)
                stack.push(item.contentItem)
        }
        return out
    }

    function test_resistanceStepsReachTheSessionAndTheLimitsDisableThem() {
        var fixture = makeFixture()
        var page = make(pageComponent, { model: fixture.page, width: 420, height: 900 })
        fixture.connectBike(5)
        verify(findChild(page, "resistanceCard").visible)
        compare(findChild(page, "resistanceLevel").text, "5")
        tap(findChild(page, "resistancePlus"))
        compare(fixture.levels(), [6])
        tap(findChild(page, "resistanceMinus"))
        compare(fixture.levels(), [6, 4])

        fixture.connectBike(32)
        compare(findChild(page, "resistancePlus").enabled, false)
        fixture.connectBike(0)
        compare(findChild(page, "resistanceMinus").enabled, false)
        verify(findChild(page, "pauseMachine").visible)
    }

    function test_theBodyShowsScanningOverAnErrorAndScanAgainReachesTheSession() {
        var fixture = makeFixture()
        var page = make(pageComponent, { model: fixture.page, width: 420, height: 900 })
        fixture.setMachineState(true, "Device disconnected")
        verify(findChild(page, "scanningState").visible)
        compare(findChild(page, "errorState").visible, false)
        fixture.setMachineState(false, "Device disconnected")
        verify(findChild(page, "errorState").visible)
        compare(findChild(page, "machineError").text, "Device disconnected")
        tap(findChild(page, "scanAgain"))
        compare(fixture.scanRequests(), 1)
        compare(findChild(page, "cardioContent").visible, false)
    }

    function test_theGridTakesTwoColumnsOnANarrowPageAndTheChipsShow() {
        var fixture = makeFixture()
        var page = make(pageComponent, { model: fixture.page, width: 420, height: 900 })
        fixture.connectBike(5)
        fixture.runIntervals()
        var grid = findChild(page, "metricsGrid")
        tryCompare(grid, "columns", 2)
        verify(findChild(page, "additionalDataHeading").visible)
        var chips = visibleNamed(page, "chip").map(chip => chip.text)
        verify(chips.indexOf("MET: 4.5") >= 0, chips)
        verify(chips.indexOf("Elapsed: 62:05") >= 0, chips)
        compare(findChild(page, "intervalHeader").text, "Interval 2/3")
        shoot("cardio-page-420x900")
        page.width = 800
        page.height = 1000
        tryCompare(grid, "columns", 4)
        shoot("cardio-page-800x1000")
        page.width = 1280
        page.height = 800
        shoot("cardio-page-1280x800")
    }

    function test_theCapabilitiesDialogSaysWhenNoControlIsAvailable() {
        var fixture = makeFixture()
        var page = make(pageComponent, { model: fixture.page, width: 800, height: 1000 })
        fixture.connectBike(5)
        fixture.setCapabilitiesWithoutControl()
        tap(findChild(page, "bluetoothStatus"))
        var status = findChild(page, "bluetoothStatusDialog")
        tryCompare(status, "opened", true)
        compare(findChild(status.footer, "disconnectMachine").text, "Disconnect")
        tap(findChild(status.contentItem, "openCapabilities"))
        var dialog = findChild(page, "deviceCapabilitiesDialog")
        tryCompare(dialog, "opened", true)
        var empty = visibleNamed(dialog.contentItem, "capabilityEmpty").map(label => label.text)
        compare(empty, ["No control capabilities available"])
        shoot("cardio-capabilities-dialog")
    }

    function test_theAllIntervalsDialogMarksTheCurrentInterval() {
        var fixture = makeFixture()
        var page = make(pageComponent, { model: fixture.page, width: 800, height: 1000 })
        fixture.runIntervals()
        tap(findChild(page, "allIntervals"))
        var dialog = findChild(page, "allIntervalsDialog")
        tryCompare(dialog, "opened", true)
        compare(dialog.rows.length, 3)
        compare(dialog.rows[1].current, true)
        compare(dialog.rows[0].title, "1st Interval")
        shoot("cardio-all-intervals-dialog")
    }

    function test_theStartPageEditsTheProgramAndStarts() {
        var fixture = makeFixture()
        var start = make(startComponent, { model: fixture.startPage, width: 800, height: 1000 })
        compare(findChild(start, "selectFromRecent"), null, "no recent programs, no button")
        verify(findChild(start, "noIntervals").visible)
        shoot("start-cardio-empty")
        var add = findChild(start, "addInterval")
        tap(add)
        tap(add)
        tap(add)
        compare(fixture.startPage.intervals.count, 3)
        compare(findChild(start, "noIntervals"), null, "the empty state goes with the first row")
        compare(findChild(start, "intervalSummary").text, "3 intervals · 3:00 min timed")

        // The rows' faces draw their values; a field makes its input when it takes the focus, and the face
        // leaves the field to it.
        var seconds = visibleNamed(start, "secondsField")[0]
        var face = findChild(seconds.parent, "intervalRowFace")
        compare(seconds.input, null)
        compare(face.shownTexts(IntervalRowFace.Seconds), ["0", "s"])
        seconds.forceActiveFocus()
        var input = seconds.input
        verify(input && input.activeFocus, "the focus goes on to the input it made")
        compare(face.shownTexts(IntervalRowFace.Seconds), [])
        compare(face.shownTexts(IntervalRowFace.Minutes), ["1", "m"])
        input.selectAll()
        keyClick(Qt.Key_4)
        keyClick(Qt.Key_5)
        compare(fixture.startPage.intervals.summary, "3 intervals · 3:45 min timed")
        keyClick(Qt.Key_Backspace)
        keyClick(Qt.Key_Backspace)
        keyClick(Qt.Key_7)
        keyClick(Qt.Key_5)
        compare(input.text, "7", "75 seconds are refused and the field keeps its text")
        compare(fixture.startPage.intervals.summary, "3 intervals · 3:07 min timed")
        input.focus = false
        shoot("start-cardio-three-intervals")

        tap(findChild(start, "startSession"))
        compare(fixture.starts, 1)
    }

    function test_aRowsFieldsMakeTheirInputsOnAPressOrTheFocusAndTabMovesOn() {
        var fixture = makeFixture()
        var start = make(startComponent, { model: fixture.startPage, width: 800, height: 1000 })
        tap(findChild(start, "addInterval"))
        // The list makes the row on its next polish.
        tryVerify(() => visibleNamed(start, "targetValueField").length === 1)
        var minutes = visibleNamed(start, "minutesField")[0]
        var seconds = visibleNamed(start, "secondsField")[0]
        var target = visibleNamed(start, "targetValueField")[0]
        compare([minutes.input, seconds.input, target.input], [null, null, null])

        tap(target)
        verify(target.input && target.input.activeFocus, "a press makes the input and gives it the focus")
        keyClick(Qt.Key_9)
        compare(target.valueText, "9", "what is typed reaches the model")
        compare(target.input.text, "9")

        minutes.forceActiveFocus()
        verify(minutes.input.activeFocus)
        keyClick(Qt.Key_Tab)
        verify(seconds.input && seconds.input.activeFocus, "Tab makes the next field's input and moves into it")
        keyClick(Qt.Key_Tab, Qt.ShiftModifier)
        verify(minutes.input.activeFocus, "Shift+Tab goes back to the input already made")
        keyClick(Qt.Key_Tab)
        verify(seconds.input.activeFocus, "once made, the input itself is the stop of the chain")

        // A value changed elsewhere shows in an input without the focus.
        fixture.startPage.intervals.setMinutesText(0, "4")
        compare(minutes.input.text, "4")
    }

    function test_aRowCarriedByItsHandleMovesWhereItIsLetGo() {
        var fixture = makeFixture()
        var start = make(startComponent, { model: fixture.startPage, width: 800, height: 1400 })
        var add = findChild(start, "addInterval")
        tap(add)
        tap(add)
        tap(add)
        fixture.startPage.intervals.setMinutesText(0, "2")
        var list = findChild(start, "startCardioScroller")
        waitForRendering(list)
        var handle = findChild(list.itemAtIndex(0), "dragHandle")
        var from = handle.mapToItem(start, handle.width / 2, handle.height / 2)
        var third = list.itemAtIndex(2)
        var to = third.mapToItem(start, third.width / 2, third.height / 2)
        mousePress(start, from.x, from.y)
        for (var step = 1; step <= 5; ++step)
            mouseMove(start, from.x, from.y + (to.y - from.y) * step / 5)
        verify(list.itemAtIndex(0).raised, "the carried row is drawn lifted")
        mouseRelease(start, from.x, to.y)
        // The list lays the moved rows out on its next polish.
        tryVerify(() => list.itemAtIndex(2) && list.itemAtIndex(2).minutes === "2", 2000, "the first row went third")
        compare(list.itemAtIndex(0).minutes, "1")
        compare(list.itemAtIndex(2).raised, false)
        compare(list.itemAtIndex(2).number, 3)
    }

    function test_recentProgramsAreOfferedAndLoaded() {
        var fixture = makeFixture()
        fixture.makeStartPage(true)
        var start = make(startComponent, { model: fixture.startPage, width: 800, height: 1000 })
        tryVerify(() => findChild(start, "selectFromRecent"), 5000, "saved programs bring the button")
        var recent = findChild(start, "selectFromRecent")
        tap(recent)
        var dialog = findChild(start, "recentIntervalsDialog")
        tryCompare(dialog, "opened", true)
        var entry = visibleNamed(dialog.contentItem, "recentEntry0")[0]
        verify(entry)
        tap(entry)
        tryCompare(dialog, "opened", false)
        compare(fixture.startPage.cardioType, 1)
        compare(fixture.startPage.intervals.count, 2)
    }

    function test_aLongPressDragsATileOntoAnother() {
        var fixture = makeFixture()
        var page = make(pageComponent, { model: fixture.page, width: 800, height: 1000 })
        var first = findChild(page, "metricTile0")
        var third = findChild(page, "metricTile2")
        waitForRendering(page)
        var target = third.mapToItem(first, third.width / 2, third.height / 2)
        mousePress(first, first.width / 2, first.height / 2)
        wait(700)
        verify(fixture.page.metrics.dragging)
        // The carried copy lives in the window's content, above the page.
        var copy = findChild(page.Window.contentItem, "carriedTile")
        verify(copy && copy.visible, "a copy of the tile follows the pointer")
        compare(copy.label, "Power")
        tryCompare(first, "opacity", 0.2) // its place fades (150 ms) once the long press takes it
        mouseMove(first, target.x, target.y)
        mouseRelease(first, target.x, target.y)
        compare(fixture.page.metrics.dragging, false)
        compare(copy.visible, false)
        compare(findChild(page, "metricTile2").label, "Power", "power now sits where speed was")
    }

    function initTestCase() {
        var probe = fixtureComponent.createObject(testCase)
        fixtureDir = probe.screenshotDir
        probe.destroy()
    }
}
