import QtQuick
import QtTest
import Movara.Shared
import Movara.ContentCards
import Movara.Testing

TestCase {
    id: testCase
    name: "ScheduleCards"
    when: windowShown
    visible: true
    width: 1000
    height: 800

    ScheduleCardsFixture { id: fixture }

    SignalSpy { id: scheduleSpy; target: ContentLinks; signalName: "scheduleRequested" }
    SignalSpy { id: programSpy; target: ContentLinks; signalName: "programPageRequested" }
    SignalSpy { id: signInSpy; target: ContentLinks; signalName: "notSignedInShown" }

    Component { id: tile; ScheduleStatusProgressPreview { width: 500 } }
    Component { id: card; SchedulePreviewItemHorizontal { width: 500 } }
    Component { id: stack; ScheduleStatusesProgressPreview { width: 500 } }
    Component { id: createButton; CreateScheduleButton { width: 500 } }
    Component { id: references; MarkdownWithContentReferences { width: 600 } }
    // A phase's bar on a white ground, in plain colours that tell its parts apart.
    Component {
        id: phaseBarGround
        Rectangle {
            property alias bar: face
            width: 300
            height: 20
            color: "white"
            PhaseBarFace {
                id: face
                anchors.fill: parent
                trackColor: "#0000ff"
                fillColor: "#ff0000"
                completeColor: "#00ff00"
                textColor: "black"
            }
        }
    }

    function init() {
        scheduleSpy.clear()
        programSpy.clear()
        signInSpy.clear()
        fixture.uid = "me"
        fixture.names = false
        fixture.reset()
    }

    function test_tileOpensItsPageAndAsksForARedrawOnReturn_data() {
        return [
            { tag: "schedule", json: { id: "s1", title: "Strength" }, spy: scheduleSpy },
            { tag: "program", json: { id: "s2", title: "Mobility", programId: "p1" }, spy: programSpy },
        ]
    }
    function test_tileOpensItsPageAndAsksForARedrawOnReturn(data) {
        var item = createTemporaryObject(tile, testCase, { schedule: ContentLinks.scheduleFromJson(data.json) })
        var changes = createTemporaryObject(spyComponent, testCase, { target: item, signalName: "changeRequested" })
        mouseClick(item)
        compare(data.spy.count, 1)
        compare(fixture.openPages, 1)
        compare(changes.count, 0)
        fixture.closePage()
        tryCompare(changes, "count", 1)
    }

    Component { id: spyComponent; SignalSpy {} }

    function test_updatingTileShowsItsWaitingRowAndIgnoresTaps() {
        var item = createTemporaryObject(tile, testCase, { schedule: fixture.updatingSchedule("Strength") })
        verify(findChild(item, "scheduleUpdating").visible)
        compare(findChild(item, "scheduleUpdatingTitle").text, "Strength")
        mouseClick(item)
        compare(scheduleSpy.count, 0)
        compare(fixture.openPages, 0)
    }

    function test_tileWithoutTitleHasNoViewHeader() {
        var item = createTemporaryObject(tile, testCase, { schedule: ContentLinks.scheduleFromJson({
            id: "s3", phases: [{ schedule: [{ routineId: "a", workoutId: "w" }, { routineId: "b" }, { routineId: "c" }] }] }) })
        verify(!findChild(item, "scheduleView").visible)
        compare(findChild(item, "phasePercent").text, "33%")
    }

    function test_idOnlyCardSaysItLoadsThenShowsTheScheduleOrNothing_data() {
        return [
            { tag: "found", id: "s1", answer: { id: "s1", title: "Strength" }, height: 140 },
            { tag: "none", id: "s2", answer: null, height: 0 },
        ]
    }
    function test_idOnlyCardSaysItLoadsThenShowsTheScheduleOrNothing(data) {
        var item = createTemporaryObject(card, testCase, { scheduleId: data.id })
        verify(findChild(item, "scheduleLoading").visible)
        compare(findChild(item, "scheduleLoadingText").text, "Loading program...")
        fixture.answerSchedule(data.id, data.answer)
        tryCompare(item, "height", data.height)
        if (data.answer)
            compare(findChild(item, "scheduleTitle").text, "Strength")
    }

    function test_stackedCardOffersTheCreateButtonOnlyWhenAllowed_data() {
        return [
            { tag: "allowed", allow: true, button: true },
            { tag: "not allowed", allow: false, button: false },
        ]
    }
    function test_stackedCardOffersTheCreateButtonOnlyWhenAllowed(data) {
        var item = createTemporaryObject(stack, testCase, { schedules: [], allowCreate: data.allow })
        // Not made at all where it is not offered.
        const button = findChild(item, "createScheduleButton")
        compare(button !== null && button.visible, data.button)
        compare(findChild(item, "scheduleTiles").count, 0)
    }

    function test_signedOutTheProgramButtonShowsOnlyTheSignInDialog() {
        fixture.uid = ""
        var item = createTemporaryObject(createButton, testCase)
        mouseClick(item)
        compare(signInSpy.count, 1)
        compare(fixture.namingDialogs, 0)
        compare(scheduleSpy.count, 0)
    }

    function test_namedProgramOpensForEditing() {
        fixture.names = true
        var item = createTemporaryObject(createButton, testCase, { userId: "client" })
        compare(findChild(item, "createContentTitle").text, "Create Program for Client")
        mouseClick(item)
        tryCompare(scheduleSpy, "count", 1)
        compare(scheduleSpy.signalArguments[0][1], true)
    }

    function test_referencesShowTheirNotFoundBoxBetweenTheRuns() {
        var item = createTemporaryObject(references, testCase, { text: "Before [program:Users/x] after" })
        tryVerify(() => findChild(item, "referenceNotFound") !== null)
        compare(findChild(item, "notFoundText").text, "Program not found: Users/x")
        compare(findChild(item, "referencePieces").count, 3)
    }
    // Bars of one size share their pictures only when they look alike: each share fills its own part of the
    // track, clamped to the bar, green once the phase is done. The points: near the left end and the right.
    function test_aPhaseBarFillsItsShareOfTheTrack_data() {
        const track = "#0000ff", fill = "#ff0000", done = "#00ff00";
        return [
            { tag: "nothing done", progress: 0, complete: false, left: track, right: track },
            { tag: "a third", progress: 1 / 3, complete: false, left: fill, right: track },
            { tag: "done", progress: 1, complete: true, left: done, right: done },
            { tag: "beyond the whole", progress: 1.5, complete: false, left: fill, right: fill },
        ]
    }
    function test_aPhaseBarFillsItsShareOfTheTrack(data) {
        const ground = createTemporaryObject(phaseBarGround, testCase, { x: 10, y: 700 })
        ground.bar.progress = data.progress
        ground.bar.complete = data.complete
        waitForRendering(ground)
        const picture = grabImage(ground)
        verify(Qt.colorEqual(picture.pixel(30, 10), data.left), "left: " + picture.pixel(30, 10))
        verify(Qt.colorEqual(picture.pixel(270, 10), data.right), "right: " + picture.pixel(270, 10))
    }

    // Bars of one look share a picture by its key: titles that differ only after a "%" keep their own.
    function test_phaseTitlesWithAPercentSignKeepTheirOwnPictures() {
        const first = createTemporaryObject(phaseBarGround, testCase, { x: 10, y: 700 })
        first.bar.title = "Week %1"
        waitForRendering(first)
        const second = createTemporaryObject(phaseBarGround, testCase, { x: 400, y: 700 })
        second.bar.title = "Week %2"
        waitForRendering(second)
        const a = grabImage(first), b = grabImage(second)
        let differing = 0
        for (let y = 0; y < 20; ++y) {
            for (let x = 0; x < 300; ++x)
                differing += Qt.colorEqual(a.pixel(x, y), b.pixel(x, y)) ? 0 : 1
        }
        verify(differing > 0, "the second bar shows the first's picture")
    }
}
