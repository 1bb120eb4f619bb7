import QtQuick
import QtTest
import Movara.Shared
import Movara.RoutinePage
import Movara.Testing

TestCase {
    id: testCase
    name: "RoutineFollowAlong"
    when: windowShown
    visible: true
    width: 1000
    height: 1200

    RoutinePageFixture { id: fixture }

    Component { id: pageComponent; RoutinePage {} }

    readonly property var routine: ({
        id: "F1", name: "Morning Ride", workoutType: "FOLLOW_ALONG",
        coachInfo: { name: "Ana Ruiz", title: "Cycling coach", description: "Ten years of indoor cycling.",
                     socialAccounts: [{ service: "web", handle: "@ana", url: "https://ana.example" },
                                      { service: "x", handle: "@ana_rides" }, { service: "none" }] },
        chapters: [{ name: "Warm-up", startTimeInSec: 0 }, { name: "Climb", startTimeInSec: 3725 },
                   { name: "Cool-down" }],
        equipmentDetails: [{ name: "Bike", manufacturer: "Acme", shopUrl: "https://shop.example/bike" },
                           { name: "Mat" }]
    })

    function openPage(json, height) {
        var page = createTemporaryObject(pageComponent, testCase, { model: fixture.open(json, {}), width: 1000, height: height || 1200 })
        verify(page)
        waitForRendering(page)
        return page
    }

    function named(parent, name) {
        var out = []
        for (var i = 0; i < parent.children.length; ++i)
            if (parent.children[i].objectName === name)
                out.push(parent.children[i])
        return out
    }

    function test_onlyThePanelWithoutData() {
        var page = openPage({ id: "F0", name: "Bare", workoutType: "FOLLOW_ALONG" })
        var body = findChild(page, "followAlongBody")
        verify(body)
        verify(findChild(body, "deviceConnection").visible)
        for (var section of ["coachSection", "chaptersSection", "equipmentSection", "relatedSection"])
            compare(findChild(body, section).visible, false, section)
    }

    function test_coachChaptersAndEquipment() {
        var page = openPage(routine)
        var body = findChild(page, "followAlongBody")
        verify(findChild(body, "coachChevron").visible)
        var rows = findChild(body, "chapterRows")
        compare(rows.count, 3)
        compare(findChild(rows.itemAt(1), "chapterTime").text, "62:05")
        compare(findChild(rows.itemAt(2), "chapterTime").text, "--:--")
        verify(findChild(rows.itemAt(0), "chapterLine").visible)
        compare(findChild(rows.itemAt(2), "chapterLine").visible, false)

        var strip = findChild(body, "equipmentStrip")
        compare(strip.count, 2)
        verify(strip.itemAtIndex(0).tappable)
        verify(findChild(strip.itemAtIndex(0), "shopRow").visible)
        compare(strip.itemAtIndex(1).tappable, false)
        compare(findChild(strip.itemAtIndex(1), "shopRow").visible, false)
        verify(findChild(strip.itemAtIndex(1), "equipmentFallbackIcon").visible)

        // The coach sheet lists one chip per account with a label; the address-less one opens nothing.
        mouseClick(findChild(body, "coachCard"))
        var sheet = body.coachSheet
        tryCompare(sheet, "opened", true)
        var chips = findChild(sheet.contentItem, "coachSocials")
        compare(named(chips, "socialChip").map(chip => chip.text), ["@ana", "@ana_rides"])
        if (fixture.screenshotDir.length > 0) {
            wait(300)
            grabImage(page).save(fixture.screenshotDir + "/routine-follow-along-coach.png")
        }
        sheet.close()
    }

    function test_coachWithoutDetailsIsNotTappable() {
        var json = JSON.parse(JSON.stringify(routine))
        json.coachInfo = { name: "Ana Ruiz" }
        var page = openPage(json)
        var body = findChild(page, "followAlongBody")
        compare(findChild(body, "coachChevron").visible, false)
        mouseClick(findChild(body, "coachCard"))
        wait(50)
        compare(body.coachSheet.opened, false)
    }

    function test_panelScansConnectsAndStops() {
        fixture.resetMachine()
        var page = openPage(routine)
        var panel = findChild(page, "deviceConnection")
        compare(fixture.scanStarts, 1)
        verify(findChild(panel, "machineScan").visible)

        fixture.connectMachine("", ["providesHeartRate"])
        tryCompare(findChild(panel, "connectedDevice"), "visible", true)
        compare(findChild(panel, "connectedDeviceName").text, "Connected")
        var badges = findChild(panel, "capabilityBadges")
        compare(badges.visible, true)
        compare(named(badges, "capabilityBadge").map(badge => badge.text), ["HR"])

        mouseClick(findChild(panel, "disconnectButton"))
        tryCompare(findChild(panel, "machineScan"), "visible", true)
        compare(fixture.scanStarts, 1)

        // Leaving the page stops the scan.
        const stops = fixture.scanStops
        page.destroy()
        tryVerify(function() { return fixture.scanStops > stops })
    }

    function test_connectedMachineStartsNoScan() {
        fixture.resetMachine()
        fixture.connectMachine("KICKR", [])
        var page = openPage(routine)
        var panel = findChild(page, "deviceConnection")
        compare(fixture.scanStarts, 0)
        verify(findChild(panel, "connectedDevice").visible)
        compare(findChild(panel, "connectedDeviceName").text, "KICKR")
        compare(findChild(panel, "capabilityBadges").visible, false)
    }
}
