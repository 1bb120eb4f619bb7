import QtQuick
import QtTest
import Movara.Shared
import Movara.RoutinePage
import Movara.Testing

// A workout started from a day of a program with unsaved edits: the program page's own question comes
// first, on the kit's dialogs, and only its answer lets the workout start.
TestCase {
    id: testCase
    name: "RoutineProgramDay"
    when: windowShown
    visible: true
    width: 1400
    height: 900

    DialogStack { id: stack }
    RoutinePageFixture { id: fixture; stack: stack }
    Component { id: pageComponent; RoutinePage {} }
    DialogLayer { id: layer; anchors.fill: parent; stack: stack }

    readonly property var routine: ({
        id: "R1", name: "Upper Body Strength", subtitle: "Week 1 · Day 1",
        exercises: [ { type: "BASE_EXERCISE", id: "a", name: "Bench Press", sets: 3 },
                     { type: "BASE_EXERCISE", id: "b", name: "Barbell Row", sets: 3 } ]
    })

    function openDialog() {
        tryCompare(stack, "count", 1)
        const dialog = findChild(layer, "kitDialogHost").dialog
        tryCompare(dialog, "opened", true)
        return dialog
    }

    function test_unsavedEditsAreSavedBeforeTheWorkoutStarts() {
        const model = fixture.open(testCase.routine, { day: "missed", programState: true })
        const page = createTemporaryObject(pageComponent, testCase, { model: model, width: 1400, height: 900 })
        // The user marks the missed day done: an edit of the program that is not saved yet.
        const badge = findChild(page, "dayStatusBadge")
        tryCompare(badge, "visible", true)
        mouseClick(findChild(badge, "markCompleted"))
        mouseClick(findChild(page, "startWorkout"))

        const dialog = openDialog()
        compare(findChild(dialog, "dialogTitle").text, "Save changes?")
        compare(findChild(dialog.contentItem, "dialogMessage").text,
                "Before starting the workout, please save your current changes to your program.")
        verify(findChild(dialog.footer, "dialogButton_Discard"))
        verify(fixture.calls.indexOf("start R1") < 0, "nothing starts while the question is open")
        if (fixture.screenshotDir.length > 0) {
            waitForRendering(page)
            grabImage(testCase.Window.contentItem).save(fixture.screenshotDir + "/routine-program-day-unsaved.png")
        }

        mouseClick(findChild(dialog.footer, "dialogButton_Save"))
        tryVerify(function() { return fixture.calls.indexOf("start R1") >= 0 })
        const stored = fixture.calls.indexOf("store s1")
        verify(stored >= 0 && stored < fixture.calls.indexOf("start R1"), "the program is stored before the start: " + fixture.calls)
        verify(fixture.calls.indexOf("closeProgram") < 0, "the program page stays under the workout")
    }
}
