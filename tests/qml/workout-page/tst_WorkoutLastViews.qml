import QtQuick
import QtQuick.Controls
import QtTest
import Movara.Shared
import Movara.WorkoutPage
import Movara.WorkoutFinishPage
import Movara.Testing

// The views at the end of a set and of a workout: the trophy of a set that beats a record, the overload
// assistant's hint with its progression button and explanation, and the completion dialogs' buttons.
TestCase {
    id: testCase
    name: "WorkoutLastViews"
    when: windowShown
    visible: true
    width: 480
    height: 720

    LastViewsFixture { id: fixture }

    Rectangle { id: page; anchors.fill: parent; color: Theme.background00 }

    Component {
        id: rowComponent
        ExerciseSetInputs { width: 440; x: 20 }
    }
    Component {
        id: dialogComponent
        Rectangle {
            id: frame
            required property var model
            x: 20
            y: 40
            width: 440
            height: body.implicitHeight + 32
            radius: 16
            color: Theme.foreground
            CompletionDialog { id: body; x: 16; y: 16; width: 408; model: frame.model }
        }
    }

    readonly property string squat: JSON.stringify({ id: "e", name: "Squat", isWeighted: true,
        sets: [{ id: "a", reps: 5, weight: 100, weightUnit: "kg", timestamp: 1 }, { id: "b" }] })
    readonly property string pushUps: JSON.stringify({ id: "e", name: "Push-up", behavior: { repRange: "8-12" },
        selectedProgressionId: "knee",
        progressions: [{ id: "knee", name: "Knee" }, { id: "full", name: "Full" }], sets: [{ id: "a" }, { id: "b" }] })
    readonly property string records: JSON.stringify({ maxWeight: { value: 90, metric: "weightKg", achievedAt: 1 } })
    readonly property string program: JSON.stringify({ id: "program", title: "Strong Legs", pendingPhaseCompletionAckIndex: 0,
        phases: [{ title: "Foundation", schedule: [] }, { title: "Build", subtitle: "Heavier weeks", schedule: [] }] })

    function shoot(item, name, settle) {
        if (fixture.screenshotDir.length === 0)
            return
        wait(settle === undefined ? 50 : settle)
        grabImage(testCase).save(fixture.screenshotDir + "/" + name + ".png")
    }

    function test_theTrophyOpensTheRecordsTheSetBeats() {
        fixture.load(squat)
        const done = createTemporaryObject(rowComponent, page, { model: fixture.rowWithRecords(0, records), y: 20 })
        const open = createTemporaryObject(rowComponent, page, { model: fixture.rowWithRecords(1, records), y: 140 })
        verify(!findChild(open, "setTrophy").visible, "a set not yet done beats nothing")
        const trophy = findChild(done, "setTrophy")
        verify(trophy.visible)
        shoot(page, "set-record-label")
        mouseClick(trophy)
        const dialog = findChild(done, "prDialog")
        verify(dialog)
        tryCompare(dialog, "opened", true)
        shoot(page, "set-record-dialog")
        compare(findChild(dialog.contentItem, "prLabel").modelData, "Max Weight")
        mouseClick(findChild(dialog, "prDone"))
        tryVerify(() => findChild(done, "prDialog") === null, 2000, "the dialog closes and goes")
    }

    function test_theHintMovesToTheNextProgressionAndExplainsItself() {
        fixture.load(pushUps)
        const row = createTemporaryObject(rowComponent, page, { model: fixture.rowWithHint(0, 1), y: 20 })
        const hint = findChild(row, "overloadHint")
        tryCompare(hint, "visible", true)
        shoot(page, "set-row-hint")
        mouseClick(findChild(row, "overloadHintText"))
        const sheet = findChild(row, "overloadExplanation")
        verify(sheet)
        tryCompare(sheet, "position", 1)
        shoot(page, "set-row-hint-explanation")
        sheet.close()
        tryVerify(() => findChild(row, "overloadExplanation") === null, 2000, "the sheet closes and goes")
        mouseClick(findChild(row, "overloadHintProgression"))
        compare(fixture.selectedProgression(), "full")
    }

    function test_theCompletionDialogsCloseOnlyThroughTheirButtons_data() {
        return [
            { tag: "phase", program: false, button: "completionConfirm", title: "PHASE COMPLETE", next: true, opened: 0 },
            { tag: "program", program: true, button: "completionViewProgram", title: "CYCLE COMPLETE", next: false, opened: 1 },
        ]
    }
    function test_theCompletionDialogsCloseOnlyThroughTheirButtons(data) {
        const model = data.program ? fixture.programDialog(program) : fixture.phaseDialog(program)
        const frame = createTemporaryObject(dialogComponent, page, { model: model })
        compare(findChild(frame, "completionTitle").text, data.title)
        compare(findChild(frame, "completionNextPhase").visible, data.next)
        compare(findChild(frame, "completionMessage").visible, data.program)
        shoot(page, (data.program ? "program" : "phase") + "-completed-dialog-burst")
        // Once the confetti has fallen the texts show.
        shoot(page, (data.program ? "program" : "phase") + "-completed-dialog", 5000)
        const closed = signalSpy.createObject(testCase, { target: model, signalName: "closed" })
        const before = fixture.acknowledged
        mouseClick(findChild(frame, data.button))
        compare(fixture.acknowledged, before + 1)
        compare(closed.count, 1)
        compare(fixture.programsOpened >= data.opened, true)
    }

    Component { id: signalSpy; SignalSpy {} }
}
