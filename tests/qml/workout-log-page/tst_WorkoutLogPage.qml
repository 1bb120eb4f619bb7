import QtQuick
import QtTest
import Movara.Shared
import Movara.WorkoutLogPage
import Movara.Testing

TestCase {
    id: testCase
    name: "WorkoutLogPage"
    when: windowShown
    visible: true
    width: 1400
    height: 900

    WorkoutLogFixture { id: fixture }

    Component { id: logComponent; WorkoutLog {} }
    Component { id: pageComponent; WorkoutLogPage {} }

    function thread(creator, workout) {
        var w = { id: "w1", name: "Leg Day", routineId: "r1", creatorUid: creator, startedAt: 1700000000000,
                  finishedAt: 1700000000000 + 25 * 3600000,
                  exercises: [ { type: "BASE_EXERCISE", id: "squat", name: "Squat", sets: [] } ] }
        // A null value leaves the key out.
        for (var key in workout || {}) {
            if (workout[key] === null)
                delete w[key]
            else
                w[key] = workout[key]
        }
        return { id: "w1", creatorUid: creator, unreadMessages: {}, lastEdit: 1, createdAt: 1, workout: w }
    }

    function openLog(json, options, w) {
        var log = createTemporaryObject(logComponent, testCase,
                                        { model: fixture.open(json, options || {}), width: w || 1300, height: 800 })
        verify(log)
        return log
    }

    function test_layoutFollowsTheLogsOwnWidth_data() {
        return [
            { tag: "991: one column", width: 991, wide: false },
            { tag: "992: two columns", width: 992, wide: true }
        ]
    }
    function test_layoutFollowsTheLogsOwnWidth(data) {
        var log = openLog(thread("athlete", { note: "" }), {}, data.width)
        tryVerify(function() { return findChild(log, data.wide ? "wideLayout" : "narrowLayout") !== null })
        compare(findChild(log, data.wide ? "narrowLayout" : "wideLayout"), null)
        // An empty note has its field in the wide layout only.
        compare(findChild(log, "workoutLogNote").visible, data.wide)
    }

    SignalSpy { id: layoutLoads; signalName: "loaded" }

    // A page sizes its log only after making it: the layout waits for that width instead of making the one
    // column at no width and replacing it by the two columns at once.
    function test_layoutIsMadeOnceForTheWidthTheLogIsGiven() {
        var log = createTemporaryObject(logComponent, testCase, { model: fixture.open(thread("athlete"), {}), height: 800 })
        verify(log)
        var layout = findChild(log, "logLayout")
        compare(layout.item, null)
        layoutLoads.clear()
        layoutLoads.target = layout
        log.width = 1300
        compare(layoutLoads.count, 1)
        compare(layout.item.objectName, "wideLayout")
        compare(findChild(log, "workoutName").text, "Leg Day")
    }

    function test_headerShowsTheWholeDuration() {
        var log = openLog(thread("athlete"), {})
        compare(findChild(log, "workoutName").text, "Leg Day")
        compare(findChild(log, "doneLabel").text, "WORKOUT DONE")
        compare(findChild(findChild(log, "durationPill"), "pillLabel").text, "25:00:00")
        verify(findChild(log, "finishedAtPill").visible)
        verify(!findChild(log, "athleteChip").visible)
        verify(findChild(log, "deleteWorkoutLog").visible)

        var unknownStart = openLog(thread("athlete", { startedAt: null }), {})
        verify(!findChild(unknownStart, "durationPill").visible)
    }

    function test_skippedAndMissingLogs() {
        var skipped = openLog({}, { threadId: "reset" })
        verify(findChild(skipped, "skippedDay").visible)
        compare(findChild(skipped, "skippedTitle").text, "This workout was skipped")
        verify(!findChild(skipped, "logScroller").visible)

        var missing = openLog({}, { threadId: "gone" })
        tryVerify(function() { return findChild(missing, "notFound").visible })
        compare(findChild(missing, "notFound").text, "This Workout does not exist!")
    }

    Component { id: fakeQueueComponent; FakeUploadQueue {} }

    // The upload indicator is made only while recordings of the log are queued, and goes when they are done.
    function test_theUploadIndicatorIsMadeOnlyWhileTheLogsRecordingsAreQueued() {
        const queue = createTemporaryObject(fakeQueueComponent, testCase)
        var log = openLog(thread("athlete"), { uploadQueue: queue })
        waitForRendering(log)
        compare(findChild(log, "recordingUploadIndicator"), null, "nothing queued, nothing made")
        queue.setJobs([{ id: "a", thread: "other", status: "uploading", progress: 0.2 }])
        compare(findChild(log, "recordingUploadIndicator"), null, "another log's upload")
        queue.setJobs([{ id: "b", thread: "w1", status: "uploading", progress: 0.4 }])
        tryVerify(function() { return findChild(log, "recordingUploadIndicator") !== null })
        compare(findChild(log, "uploadProgress").value, 0.4)
        queue.setJobs([])
        tryVerify(function() { return findChild(log, "recordingUploadIndicator") === null })
    }

    function test_menuEntriesReachTheLog() {
        fixture.clear()
        var log = openLog(thread("athlete"), { withDayActions: true })
        // The header lays out its row before it is drawn.
        waitForRendering(log)
        mouseClick(findChild(log, "headerMenuButton"))
        var menu = findChild(log, "headerMenu")
        tryVerify(function() { return menu.opened })
        compare(menu.count, 5)
        var viewRoutine = null
        for (var i = 0; i < menu.count; ++i)
            if (menu.itemAt(i).objectName === "menu_viewRoutine")
                viewRoutine = menu.itemAt(i)
        verify(viewRoutine)
        mouseClick(viewRoutine)
        tryCompare(fixture, "done", ["routine r1"])
    }

    function test_anotherUsersLogCannotBeDeleted() {
        var log = openLog(thread("client"), {})
        verify(!findChild(log, "deleteWorkoutLog").visible)
    }

    function test_progressPhotosStartAsOneButton() {
        var log = openLog(thread("athlete"), {})
        var add = findChild(log, "addProgressPhoto")
        verify(add && add.visible)
        compare(add.text, "Add progress photo")
        verify(!findChild(log, "progressPhotosTitle").visible)
    }

    function test_pageFrameAfterAWorkout() {
        fixture.clear()
        var page = createTemporaryObject(pageComponent, testCase,
                                         { model: fixture.open(thread("athlete"), { afterWorkout: true }), width: 1300, height: 800 })
        compare(findChild(page, "workoutLogTitle").text, "Workout Done")
        verify(findChild(page, "doneBar").visible)
        verify(findChild(page, "achievementSections").visible)
        mouseClick(findChild(page, "doneButton"))
        tryCompare(fixture, "done", ["close"])

        var later = createTemporaryObject(pageComponent, testCase,
                                          { model: fixture.open(thread("athlete"), {}), width: 1300, height: 800 })
        compare(findChild(later, "workoutLogTitle").text, "Workout Logs")
        verify(!findChild(later, "doneBar").visible)
    }
}
