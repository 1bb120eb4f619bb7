import QtQuick
import QtTest
import Movara.Shared
import Movara.RoutinePage
import Movara.Testing

// The evolution preview pages of both schemes and the list of program updates: an older-scheme preview
// opened from a routine exercise, a newer-scheme preview that closes only once its evolution was applied,
// and the list's "Progress" and "Show Details".
TestCase {
    id: testCase
    name: "EvolutionPreviewPages"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    DialogStack { id: stack }
    RoutinePageFixture { id: routines; stack: stack }
    EvolutionPagesFixture { id: evolutions; stack: stack; routinePages: routines; standInPage: Qt.resolvedUrl("../goal-journey-graph-page/RouteStandInPage.qml") }
    Component { id: pageComponent; RoutinePage {} }
    Component { id: listComponent; FulfilledExerciseEvolutionsListNew { width: 700 } }
    property real layerWidth: 1280
    DialogLayer { id: layer; width: testCase.layerWidth; height: parent.height; stack: stack; z: 10 }

    readonly property var ringRow: ({ id: "row", name: "Ring Row" })
    readonly property var program: ({
        id: "s1",
        appliedExerciseEvolutionIds: [],
        fulfilledExerciseEvolutionsLiteralIds: ["w1"],
        currentExercises: { row: { type: "BASE_EXERCISE", id: "row", name: "Ring Row" } },
        evolutions: [
            { id: "e1", when: [ { id: "w1", whenExplanation: "3x8 Ring Rows" } ],
              actions: [ { removeId: "row", removed: testCase.ringRow, add: { id: "pull", name: "Pull-up" } } ] },
            { id: "e2", when: [ { id: "w2", whenExplanation: "5 Pull-ups" } ],
              actions: [ { add: { id: "mu", name: "Muscle-up" } } ] } ]
    })
    readonly property var routine: ({
        id: "R1", name: "Pull Day",
        exercises: [ { type: "BASE_EXERCISE", id: "pull", name: "Pull-up", sets: 3,
                       exerciseEvolutions: [ { id: "old", whenLogicOperator: "and", whenLiteralIds: ["l1"],
                                               whenConditionExplanationText: "10 Pull-ups",
                                               actions: [ { type: "add", exercise: { type: "BASE_EXERCISE", id: "mu", name: "Muscle-up", sets: 3,
                                                                       exerciseEvolutions: [ { id: "next", whenLogicOperator: "and", whenLiteralIds: ["l2"],
                                                                                               whenConditionExplanationText: "3 Muscle-ups",
                                                                                               actions: [ { type: "add", exercise: { type: "BASE_EXERCISE", id: "hs", name: "Handstand" } } ] } ] } },
                                                          { type: "remove", removeExerciseId: "pull", exercise: { type: "BASE_EXERCISE", id: "pull", name: "Pull-up" } } ] } ] } ]
    })

    function cleanup() {
        while (stack.count > 0)
            stack.close(stack.data(stack.index(stack.count - 1, 0), 257), null)
        evolutions.clear()
    }
    function topDialog() {
        // The layer makes its dialogs' hosts in a loader, once the stack's first dialog opens.
        const hosts = findChild(layer, "dialogLayerDialogs").children
        let top = null
        for (let i = 0; i < hosts.length; ++i)
            if (hosts[i].objectName === "kitDialogHost")
                top = hosts[i]
        return top ? top.dialog : null
    }
    function inTop(name) {
        const dialog = topDialog()
        return dialog ? findChild(dialog.contentItem, name) : null
    }
    function openedPreview() {
        tryCompare(stack, "count", 1)
        let page = null
        tryVerify(function() { page = inTop("exerciseEvolutionPreviewPage"); return page !== null && page.visible })
        return page
    }

    function test_theOlderSchemesPreviewOpensFromTheRoutineAndSkips() {
        const page = createTemporaryObject(pageComponent, testCase,
                                           { model: routines.open(testCase.routine, { day: "open", program: testCase.program }),
                                             width: 1280, height: 800 })
        waitForRendering(page)
        mouseClick(findChild(findChild(page, "exerciseEntries").itemAt(0), "exerciseCardHeader"), 200, 20)
        let show = null
        tryVerify(function() { show = findChild(page, "showPreview_0"); return show !== null && show.visible })
        show.clicked()
        const preview = openedPreview()
        compare(findChild(preview, "pageTitle").text, "Routine Change")
        compare(findChild(preview, "previewMessage").text,
                "You are ready to progress to the following exercise when you can do 10 Pull-ups")
        verify(findChild(preview, "replacedExercises") !== null)
        verify(findChild(preview, "addedExercises") !== null)
        verify(findChild(preview, "unlockExercises") === null, "no unlock action, no section")
        compare(findChild(preview, "executeEvolution").text, "Override & Progress now")
        verify(!findChild(preview, "skipForNow").visible, "not ready: no skip")
        mouseClick(findChild(preview, "closePreview"))
        tryCompare(stack, "count", 0)
    }

    function test_anOpenedAddedRowLooksOneEvolutionFurther() {
        const page = createTemporaryObject(pageComponent, testCase,
                                           { model: routines.open(testCase.routine, { day: "open", program: testCase.program }),
                                             width: 1280, height: 800 })
        waitForRendering(page)
        mouseClick(findChild(findChild(page, "exerciseEntries").itemAt(0), "exerciseCardHeader"), 200, 20)
        let show = null
        tryVerify(function() { show = findChild(page, "showPreview_0"); return show !== null && show.visible })
        show.clicked()
        const preview = openedPreview()
        verify(findChild(preview, "rowEvolutions") === null, "no row is open yet")
        // A tap lands where the row is only once the page has come in.
        tryVerify(function() { return topDialog().opened })
        mouseClick(findChild(findChild(preview, "previewRow1").item, "exerciseCardHeader"), 200, 20)
        // The rows are built anew once one opens.
        let further = null
        tryVerify(function() {
            further = findChild(findChild(preview, "previewRow1").item, "previewDetails")
            return further !== null && further.visible && further.height > 0
        })
        // The whole preview of the routine page, not the card alone: media, details and actions.
        verify(findChild(findChild(preview, "previewRow1").item, "previewMedia") !== null, "the exercise's media")
        verify(findChild(findChild(preview, "previewRow1").item, "exerciseStatistics") !== null, "the exercise's actions")
        verify(findChild(findChild(preview, "previewRow0").item, "previewDetails") === null, "the removed row is closed")
        let next = null
        tryVerify(function() { next = findChild(further, "showPreview_0"); return next !== null && next.visible },
                  3000, "the added exercise's own evolution offers its preview")
        verify(next.enabled, "the preview button is live")
        // The opened body grows into place before the button stands still.
        const body = findChild(findChild(preview, "previewRow1").item, "exerciseCardBody")
        tryVerify(function() { return body.height === findChild(body, "cardBodyLoader").implicitHeight })
        verify(!findChild(further, "unlockEvolution").visible, "an exercise that is not locked has no unlock card")
        waitForRendering(preview)
        // The whole preview is taller than the dialog: the button may lie below what is shown.
        next.clicked()
        tryCompare(stack, "count", 2)
        let second = null
        tryVerify(function() {
            second = inTop("exerciseEvolutionPreviewPage")
            return second !== null && second !== preview && second.visible
        })
        compare(findChild(second, "previewMessage").text,
                "You are ready to progress to the following exercise when you can do 3 Muscle-ups")
        mouseClick(findChild(second, "closePreview"))
        tryCompare(stack, "count", 1)
        verify(preview.visible, "closing the second preview returns to the first")
        mouseClick(findChild(preview, "closePreview"))
        tryCompare(stack, "count", 0)
    }

    // A replaced exercise opens as its whole preview too, but without its evolutions: only added rows look
    // one evolution further.
    function test_anOpenedReplacedRowShowsNoEvolutions() {
        const page = createTemporaryObject(pageComponent, testCase,
                                           { model: routines.open(testCase.routine, { day: "open", program: testCase.program }),
                                             width: 1280, height: 800 })
        waitForRendering(page)
        mouseClick(findChild(findChild(page, "exerciseEntries").itemAt(0), "exerciseCardHeader"), 200, 20)
        let show = null
        tryVerify(function() { show = findChild(page, "showPreview_0"); return show !== null && show.visible })
        show.clicked()
        const preview = openedPreview()
        tryVerify(function() { return topDialog().opened })
        mouseClick(findChild(findChild(preview, "previewRow0").item, "exerciseCardHeader"), 200, 20)
        let details = null
        tryVerify(function() {
            details = findChild(findChild(preview, "previewRow0").item, "previewDetails")
            return details !== null && details.visible
        })
        verify(!findChild(details, "upcomingEvolution").visible, "the replaced exercise's own evolution is not offered")
        mouseClick(findChild(preview, "closePreview"))
        tryCompare(stack, "count", 0)
    }

    function test_theNewerSchemesPreviewClosesOnlyOnceApplied_data() {
        return [ { tag: "applied", applies: true, count: 0 }, { tag: "refused", applies: false, count: 1 } ]
    }
    function test_theNewerSchemesPreviewClosesOnlyOnceApplied(data) {
        evolutions.openPreviewNew(testCase.program, 0, false, data.applies)
        const preview = openedPreview()
        compare(findChild(preview, "previewMessage").text,
                "You are ready to progress to the following exercise because you can do 3x8 Ring Rows")
        compare(findChild(preview, "actionExplanation").text, "Do you want to progress now?")
        compare(findChild(preview, "executeEvolution").text, "Progress now")
        mouseClick(findChild(preview, "executeEvolution"))
        tryCompare(evolutions, "calls", ["apply e1"])
        tryCompare(stack, "count", data.count)
    }

    function test_skipForNowRecordsTheEvolutionAndCloses() {
        evolutions.openPreviewNew(testCase.program, 0, false, true)
        const preview = openedPreview()
        mouseClick(findChild(preview, "skipForNow"))
        tryCompare(stack, "count", 0)
        compare(evolutions.ignoredIds(), ["e1"])
        compare(evolutions.calls, [])
    }

    function test_aReversePreviewOffersOnlyTheReverse() {
        evolutions.openPreviewNew(testCase.program, 1, true, true)
        const preview = openedPreview()
        compare(findChild(preview, "previewMessage").text, "You have previously accepted the following progression.")
        compare(findChild(preview, "executeEvolution").text, "Reverse Progression")
        verify(!findChild(preview, "skipForNow").visible)
        mouseClick(findChild(preview, "executeEvolution"))
        tryCompare(evolutions, "calls", ["reverse e2"])
        tryCompare(stack, "count", 0)
    }

    function test_theListProgressesAtOnceAndShowsDetails() {
        const list = createTemporaryObject(listComponent, testCase, { model: evolutions.fulfilledList(testCase.program, true) })
        waitForRendering(list)
        verify(list.visible)
        compare(findChild(list, "availableProgramUpdates").text, "Available Program Updates")
        const card = findChild(list, "fulfilledEvolution_e1")
        verify(card !== null, "the met evolution is listed")
        verify(findChild(list, "fulfilledEvolution_e2") === null, "the unmet one is not")
        compare(findChild(card, "evolutionReason").text, "Because you can do 3x8 Ring Rows:")
        compare(findChild(card, "evolutionActionName").text, "Pull-up")

        mouseClick(findChild(card, "progressEvolution"))
        compare(evolutions.calls, ["apply e1"])
        compare(stack.count, 0, "no preview and no question")

        mouseClick(findChild(card, "showDetails"))
        const preview = openedPreview()
        mouseClick(findChild(preview, "executeEvolution"))
        tryCompare(stack, "count", 0)
        compare(evolutions.calls, ["apply e1", "apply e1"])
    }

    function test_anEmptyListShowsNothing() {
        const applied = JSON.parse(JSON.stringify(testCase.program))
        applied.appliedExerciseEvolutionIds = ["e1"]
        const list = createTemporaryObject(listComponent, testCase, { model: evolutions.fulfilledList(applied, true) })
        verify(!list.visible)
        compare(list.implicitHeight, 0)
    }

    function test_screenshots() {
        if (evolutions.screenshotDir.length === 0)
            skip("MOVARA_SCREENSHOT_DIR is not set")
        for (const width of [1280, 800]) {
            testCase.layerWidth = width
            testCase.Window.window.width = width
            evolutions.openPreviewNew(testCase.program, 0, false, true)
            openedPreview()
            waitForRendering(layer)
            wait(300)
            grabImage(testCase.Window.contentItem).save(evolutions.screenshotDir + "/evolution-preview-new-" + width + ".png")
            cleanup()
            const list = createTemporaryObject(listComponent, testCase, { model: evolutions.fulfilledList(testCase.program, true),
                                                                          width: Math.min(width, 700) })
            waitForRendering(list)
            grabImage(list).save(evolutions.screenshotDir + "/fulfilled-evolutions-list-" + width + ".png")
            list.destroy()
        }
        testCase.layerWidth = 1280
        testCase.Window.window.width = 1280
    }
}
