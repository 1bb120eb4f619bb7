import QtQuick
import QtTest
import Movara.Shared
import Movara.Router
import Movara.RoutinePage
import Movara.GoalJourneyGraphPage
import Movara.Testing

// The evolution tree opened from a program routine's exercise ("View in journey"), an evolution executed
// from its node's preview, an exercise page opened above the tree, and the goal journey page opening on its
// current item.
TestCase {
    id: testCase
    name: "GraphPages"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    DialogStack { id: stack }
    RoutinePageFixture { id: routines; stack: stack }
    EvolutionPagesFixture { id: evolutions; stack: stack; standInPage: Qt.resolvedUrl("RouteStandInPage.qml") }
    Component { id: pageComponent; RoutinePage {} }
    property real layerWidth: 1280
    // The graph pages' navigator, over the routine page once it holds more than its host page.
    Component {
        id: routerComponent
        AutoRouterView { visible: router.depth > 1; width: testCase.layerWidth; height: testCase.height; z: 5 }
    }
    property var routerView: null
    DialogLayer { id: layer; width: testCase.layerWidth; height: parent.height; stack: stack; z: 10 }

    function initTestCase() {
        testCase.routerView = routerComponent.createObject(testCase, { router: evolutions.navigator() })
    }

    readonly property var pullUp: ({ id: "a", name: "Pull-up", mainAbility: "pull" })
    readonly property var program: ({
        evolutionCategories: [ { name: "Pull", abilities: ["pull"], initialExercises: [testCase.pullUp] } ],
        evolutions: [ { id: "e1", when: [ { id: "w1", exerciseId: "a", mainAbility: "pull", whenExplanation: "you do 3x8 Pull-ups" } ],
                        actions: [ { removeId: "a", removed: testCase.pullUp,
                                     add: { id: "b", name: "Muscle-up", mainAbility: "pull" } } ] } ]
    })
    readonly property var routine: ({
        id: "R1", name: "Pull Day",
        exercises: [ { type: "BASE_EXERCISE", id: "a", name: "Pull-up", mainAbility: "pull", sets: 3 } ]
    })

    function cleanup() {
        while (stack.count > 0)
            stack.close(stack.data(stack.index(stack.count - 1, 0), 257), null)
        evolutions.clear()
    }

    // The dialogs draw in the window's overlay: their views are found through the layer's hosts.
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
    // The graph page on top of the navigator.
    function inPage(name) {
        const page = testCase.routerView.currentItem
        return page ? findChild(page, name) : null
    }
    function nodeOf(id) {
        return inPage("node_" + id)
    }

    function test_viewInJourneyOpensTheTreeWhoseEvolutionIsExecutedFromItsPreview() {
        const page = createTemporaryObject(pageComponent, testCase,
                                           { model: routines.open(testCase.routine, { day: "open", program: testCase.program }),
                                             width: 1280, height: 800 })
        waitForRendering(page)
        mouseClick(findChild(findChild(page, "exerciseEntries").itemAt(0), "exerciseCardHeader"), 200, 20)
        let journey = null
        tryVerify(function() { journey = findChild(page, "viewInJourney_0"); return journey !== null && journey.visible })
        journey.clicked()
        compare(evolutions.calls, ["tree Pull"])
        tryCompare(evolutions.navigator(), "currentRouteName", "EvolutionTreeGraphRoute")
        tryVerify(function() { return !testCase.routerView.busy })

        let evolution = null
        tryVerify(function() { evolution = nodeOf("evo#e1"); return evolution !== null })
        compare(findChild(evolution, "statusLabel").text, "Locked")
        compare(findChild(evolution, "trailingIcon").visible, true)
        verify(!findChild(nodeOf("a"), "barText").completed)
        mouseClick(evolution)
        tryCompare(stack, "count", 1)
        let execute = null
        tryVerify(function() { execute = inTop("executeEvolution"); return execute !== null && execute.visible })
        mouseClick(execute)
        tryCompare(stack, "count", 0)
        compare(evolutions.calls, ["tree Pull", "apply e1"])
        // The tree was built again: the evolution is applied and the exercise it removed shows complete.
        tryVerify(function() { const n = nodeOf("evo#e1"); return n && findChild(n, "statusLabel").text === "Applied" })
        tryVerify(function() { const n = nodeOf("a"); return n && findChild(n, "barText").completed })
        compare(findChild(nodeOf("a"), "barText").text, "Completed")
    }

    function test_anExercisePageOpensAboveTheTree() {
        const program = { evolutionCategories: [ { name: "Pull", abilities: ["pull"], initialExercises: [
                              { id: "a", name: "Pull-up", mainAbility: "pull",
                                progressions: [ { id: "p1", name: "Band Pull-up" }, { id: "p2", name: "Pull-up" } ] } ] } ] }
        evolutions.openTree(program, 0, true)
        let header = null
        tryVerify(function() { const n = nodeOf("a"); header = n ? findChild(n, "exerciseHeader") : null; return header !== null && header.visible })
        const tree = testCase.routerView.currentItem
        tryVerify(function() { return !testCase.routerView.busy })
        waitForRendering(tree)
        mouseClick(header)
        compare(evolutions.calls, ["tutor a"])
        tryCompare(evolutions.navigator(), "currentRouteName", "PresetRoute")
        // The exercise page is the one shown, above the tree, with no dialog over it.
        tryVerify(function() { return testCase.routerView.currentItem.objectName === "page_PresetRoute" && !testCase.routerView.busy })
        compare(testCase.routerView.currentItem.visible, true)
        compare(tree.visible, false)
        compare(stack.count, 0)
        const centre = testCase.routerView.mapToItem(testCase, testCase.routerView.width / 2, testCase.routerView.height / 2)
        compare(testCase.routerView.currentItem.contains(testCase.routerView.currentItem.mapFromItem(testCase, centre.x, centre.y)), true)
    }

    function test_theJourneyPageFocusesTheCurrentItem() {
        const items = {}
        for (let i = 0; i < 6; ++i)
            items["j" + i] = { id: "j" + i, type: "BASE_EXERCISE", name: "Step " + i, current: i / 6,
                               to: i < 5 ? ["j" + (i + 1)] : [] }
        evolutions.openJourney({ name: "Handstand", exercises: items, currentExerciseIds: ["j5"] })
        let viewer = null
        tryVerify(function() { viewer = inPage("graphViewer"); return viewer !== null && viewer.width > 0 })
        const model = evolutions.topModel()
        compare(inPage("pageTitle").text, "Handstand")
        tryVerify(function() { return viewer.contentY > 0 })
        const offset = model.focusOffset(viewer.width, viewer.height)
        compare(viewer.contentX, offset.x)
        compare(viewer.contentY, offset.y)
        compare(findChild(nodeOf("j5"), "journeyNode").borderWidth, 3)
    }

    // About 25 nodes: four starting exercises, eight evolutions in every status, what they add and remove,
    // and conditions on exercises of another category and of none.
    function largeProgram() {
        const exercise = function(id, name, extra) {
            const e = { id: id, name: name, mainAbility: "pull", exerciseStatusId: id,
                        behavior: { repRange: "8", numberOfSetsForProgress: 3 } }
            for (const key in extra) e[key] = extra[key]
            return e
        }
        const initial = [ exercise("row", "Ring Row"), exercise("neg", "Negative Pull-up"),
                          exercise("hang", "Dead Hang", { behavior: { goal: 30 } }),
                          exercise("scap", "Scapula Pull", { progressions: [ { id: "s1", name: "Bent Arm" }, { id: "s2", name: "Straight Arm" } ] }) ]
        const added = ["Pull-up", "Chin-up", "L-Sit Pull-up", "Archer Pull-up", "Typewriter", "Chest-to-bar", "Muscle-up", "One Arm Negative"]
        const evolutions = []
        const from = ["row", "neg", "hang", "scap", "e0", "e1", "e2", "e3"]
        for (let i = 0; i < 8; ++i) {
            const when = [ { id: "w" + i, exerciseId: from[i], mainAbility: "pull" } ]
            if (i === 2) when.push({ id: "wp", exerciseId: "bench", mainAbility: "push" })
            if (i === 5) when.push({ id: "wu", exerciseId: "squat", mainAbility: "legs" })
            const actions = [ { add: exercise("e" + i, added[i]) } ]
            if (i % 3 === 1) actions.push({ removeId: from[i], removed: { id: from[i], name: from[i] } })
            evolutions.push({ id: "v" + i, when: when, actions: actions })
        }
        return {
            id: "s1", appliedExerciseEvolutionIds: ["v0", "v1"], ignoredExerciseEvolutionIds: ["v3"],
            fulfilledExerciseEvolutionsLiteralIds: ["w2", "wp"],
            currentExercises: { e0: { type: "BASE_EXERCISE", id: "e0", name: "Pull-up" } },
            exerciseEvolutionProgresses: { e0: { progressPercentage: 0.62 }, e2: { progressPercentage: 0.999 },
                                           e4: { progressPercentage: 0.35 }, hang: { progressPercentage: 1 } },
            evolutionCategories: [ { name: "Pull", abilities: ["pull"], initialExercises: initial },
                                   { name: "Push", abilities: ["push"] } ],
            evolutions: evolutions
        }
    }

    function largeJourney() {
        const items = {}
        const step = function(id, name, to, extra) {
            const item = { id: id, type: "BASE_EXERCISE", name: name, to: to, minReps: 8,
                           numberOfConsecutiveSetsForProgress: 3 }
            for (const key in extra) item[key] = extra[key]
            items[id] = item
        }
        step("dead", "Dead Hang", ["scap"], { current: 1 })
        step("scap", "Scapula Pull", ["row"], { current: 1 })
        step("row", "Ring Row", ["neg", "band"], { current: 0.8 })
        step("band", "Band Pull-up", ["pull"], { current: 0.5 })
        step("neg", "Negatives", [], { progressions: [
            { id: "n0", name: "3 s Negative", current: 1 }, { id: "n1", name: "5 s Negative", current: 0.7 },
            { id: "n2", name: "10 s Negative", current: 0.2, to: ["pull"] }, { id: "n3", name: "Pause Negative" },
            { id: "n4", name: "Slow Negative", to: ["archer"] }, { id: "n5", name: "One Arm Negative" } ] })
        step("pull", "Pull-up", ["chest", "lsit", "wide"], { current: 0.4 })
        step("chest", "Chest-to-bar", ["mu"], {})
        step("lsit", "L-Sit Pull-up", ["archer"], {})
        step("wide", "Wide Pull-up", ["type"], {})
        step("type", "Typewriter", ["oap"], {})
        step("archer", "Archer Pull-up", ["oap"], {})
        step("mu", "Muscle-up", ["ringmu"], {})
        step("ringmu", "Ring Muscle-up", [], {})
        step("oap", "One Arm Pull-up", [], {})
        step("choice", "Front Lever or Planche", [], { type: "ALTERNATIVES_EXERCISE" })
        step("tuck", "Tuck Front Lever", ["adv"], {})
        step("adv", "Advanced Tuck", ["straddle"], {})
        step("straddle", "Straddle Lever", ["full"], {})
        step("full", "Full Front Lever", [], {})
        return { name: "One Arm Pull-up", exercises: items, currentExerciseIds: ["pull"] }
    }

    function grab(file) {
        waitForRendering(layer)
        wait(300)
        grabImage(testCase.Window.contentItem).save(evolutions.screenshotDir + "/" + file)
    }

    function test_screenshots() {
        if (evolutions.screenshotDir.length === 0)
            skip("MOVARA_SCREENSHOT_DIR is not set")
        for (const width of [1280, 800]) {
            testCase.layerWidth = width
            testCase.Window.window.width = width
            evolutions.openTree(largeProgram(), 0, true)
            tryVerify(function() { return nodeOf("evo#v0") !== null })
            grab("evolution-tree-" + width + ".png")
            const viewer = inPage("graphViewer")
            viewer.zoomTo(0.45, Qt.point(0, 0))
            grab("evolution-tree-" + width + "-zoomed.png")
            cleanup()
            evolutions.openJourney(largeJourney())
            tryVerify(function() { return nodeOf("pull") !== null })
            grab("goal-journey-" + width + ".png")
            cleanup()
        }
    }
}
