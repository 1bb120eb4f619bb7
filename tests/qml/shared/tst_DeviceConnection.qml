import QtQuick
import QtQuick.Controls
import QtTest
import Movara.Shared
import Movara.RoutinePage
import Movara.Testing

TestCase {
    id: testCase
    name: "DeviceConnection"
    when: windowShown
    visible: true
    width: 800
    height: 1000

    Component { id: fixtureComponent; MachineScanFixture {} }
    Component { id: widgetComponent; DeviceConnectionWidget { x: 20; y: 20; width: 600 } }
    Component { id: sheetComponent; DevicePickerSheet {} }
    Component { id: panelComponent; RoutineFollowAlongDeviceConnection { x: 20; y: 20; width: 600 } }

    function tiles(view) {
        var out = []
        var stack = [view]
        while (stack.length > 0) {
            var item = stack.pop()
            if (item.objectName === "deviceTile" && item.visible)
                out.push(item)
            for (var i = item.children.length - 1; i >= 0; --i)
                stack.push(item.children[i])
        }
        return out
    }

    // Views sit on the page colour, so that screenshots read as the App shows them.
    Rectangle { id: stage; width: 800; height: 1000; color: Theme.background00 }

    property string fixtureDir: ""
    property var made: []

    // The views go before the fixture whose models they show.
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
            waitForRendering(stage)
            grabImage(stage).save(fixtureDir + "/" + name + ".png")
        }
    }

    function test_widgetFollowsTheScan() {
        var fixture = makeFixture()
        var view = make(widgetComponent, { model: fixture.scanView })
        verify(findChild(view, "nothingFound").visible)
        verify(findChild(view, "scanButton").visible)

        tap(findChild(view, "scanButton"))
        tryCompare(fixture, "scanStarts", 1)
        verify(findChild(view, "scanningIndicator").visible)
        compare(findChild(view, "scanButton").visible, false, "no Scan while scanning")

        fixture.find([{ id: "AA:01", name: "KICKR Core" }, { id: "BB:02", name: "" }])
        tryCompare(findChild(view, "scanningForMore"), "visible", true)
        var found = tiles(view)
        compare(found.length, 2)
        compare(findChild(found[0], "deviceName").text, "KICKR Core")
        compare(findChild(found[1], "deviceName").text, "Unknown Device")
        compare(findChild(found[1], "deviceName").textFormat, Text.PlainText)

        fixture.stopByItself()
        tryCompare(findChild(view, "scanningForMore"), "visible", false)
        verify(findChild(view, "scanButton").visible)
        compare(tiles(view).length, 2)
    }

    function test_anErrorWinsOverTheResults() {
        var fixture = makeFixture()
        var view = make(widgetComponent, { model: fixture.scanView })
        fixture.setUnsupported(true)
        tap(findChild(view, "scanButton"))
        tryCompare(findChild(view, "scanError"), "visible", true)
        compare(findChild(view, "scanErrorText").text, "Bluetooth not supported on this device")
        verify(findChild(view, "scanButton").visible, "Scan is offered again")
        compare(tiles(view).length, 0)
    }

    function test_sheetStartsNoSecondScanAndStopsItOnClose() {
        var fixture = makeFixture()
        fixture.scanView.scan()
        tryCompare(fixture, "scanStarts", 1)
        var sheet = make(sheetComponent, { model: fixture.sheet })
        sheet.open()
        tryCompare(sheet, "opened", true)
        compare(fixture.scanStarts, 1, "the running scan is kept")
        sheet.close()
        tryCompare(fixture, "scanStops", 1)
    }

    function test_sheetConnectsTheTappedMachineAndCloses() {
        var fixture = makeFixture()
        var sheet = make(sheetComponent, { model: fixture.sheet })
        sheet.open()
        tryCompare(fixture, "scanStarts", 1)
        fixture.find([{ id: "AA:01", name: "KICKR Core" }, { id: "BB:02", name: "Wahoo" }])
        tryCompare(sheet, "opened", true)
        tryVerify(function() { return tiles(sheet.contentItem).length === 2 })
        shoot("device-picker-sheet")
        tap(tiles(sheet.contentItem)[1])
        tryCompare(fixture, "connected", true)
        tryCompare(sheet, "visible", false)
        tryCompare(fixture, "scanStops", 1)
    }

    function test_sheetShowsAFailedConnectionAndStaysOpen() {
        var fixture = makeFixture()
        fixture.failConnections("timed out")
        var sheet = make(sheetComponent, { model: fixture.sheet })
        sheet.open()
        tryCompare(fixture, "scanStarts", 1)
        fixture.find([{ id: "AA:01", name: "KICKR Core" }])
        tryVerify(function() { return tiles(sheet.contentItem).length === 1 })
        tap(tiles(sheet.contentItem)[0])
        tryCompare(findChild(sheet.contentItem, "scanErrorText"), "text", "Connection failed: timed out")
        verify(findChild(sheet.contentItem, "scanError").visible)
        verify(sheet.opened, "the sheet stays open")
        compare(fixture.connected, false)
        compare(fixture.scanView.results[0].chosen, true, "the chosen mark stays")
    }

    function test_panelScansConnectsShowsBadgesAndDisconnects() {
        var fixture = makeFixture()
        var panel = make(panelComponent, { model: fixture.panel })
        tryCompare(fixture, "scanStarts", 1)
        var scan = findChild(panel, "machineScan")
        verify(findChild(scan, "scanningIndicator").visible)
        shoot("routine-panel-scanning")

        fixture.find([{ id: "00:00:5E:00:53:01", name: "Movara Sim Bike" }, { id: "BB:02", name: "" }])
        tryVerify(function() { return tiles(scan).length === 2 })
        shoot("routine-panel-results")
        tap(tiles(scan)[0])
        tryCompare(findChild(panel, "connectedDevice"), "visible", true)
        compare(findChild(panel, "connectedDeviceName").text, "Movara Sim Bike")
        var badges = []
        var flow = findChild(panel, "capabilityBadges")
        for (var i = 0; i < flow.children.length; ++i)
            if (flow.children[i].objectName === "capabilityBadge")
                badges.push(flow.children[i].text)
        compare(badges, ["Power", "Cadence", "HR", "Distance"])
        shoot("routine-panel-connected")

        const starts = fixture.scanStarts
        tap(findChild(panel, "disconnectButton"))
        tryCompare(scan, "visible", true)
        compare(fixture.scanStarts, starts, "no scan after a disconnect")
        verify(findChild(scan, "scanButton").visible)
    }

    function initTestCase() {
        var probe = fixtureComponent.createObject(testCase)
        fixtureDir = probe.screenshotDir
        probe.destroy()
    }
}
