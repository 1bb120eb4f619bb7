import QtQuick
import QtTest
import Movara.Shared
import Movara.Testing

// The set dialog's wiring: the fields by exercise, the texts under them, and Confirm keeping the dialog open
// while an entry is wrong.
TestCase {
    id: testCase
    name: "SetInputDialog"
    when: windowShown
    visible: true
    width: 480
    height: 400

    ChatFixture { id: fixture }

    Component {
        id: dialogComponent
        SetInputDialog { width: 400 }
    }

    function makeDialog(weighted) {
        fixture.clear()
        const dialog = createTemporaryObject(dialogComponent, testCase, { model: fixture.setDialog(weighted) })
        waitForRendering(dialog)
        return dialog
    }

    function typeInto(dialog, fieldName, text) {
        const field = findChild(findChild(dialog, fieldName), "textField")
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Backspace)
        for (let i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function test_anUnweightedExerciseAsksForTheRepsOnly() {
        const dialog = makeDialog(false)
        verify(findChild(dialog, "repsField").visible)
        verify(!findChild(dialog, "weightField").visible)
    }

    function test_entries_data() {
        return [
            { tag: "12 and 12,5", reps: "12", weight: "12,5", repsError: "", weightError: "", closed: true, set: "12/12.5" },
            { tag: "a unit", reps: "12", weight: "12,5 kg", repsError: "", weightError: "Enter a number", closed: false },
            { tag: "empty", reps: "", weight: "80", repsError: "Required", weightError: "", closed: false },
            { tag: "letters", reps: "abc", weight: "80", repsError: "Enter a number", weightError: "", closed: false }
        ]
    }

    function test_entries(data) {
        const dialog = makeDialog(true)
        typeInto(dialog, "repsField", data.reps)
        typeInto(dialog, "weightField", data.weight)
        mouseClick(findChild(dialog, "setDialogConfirm"))
        compare(dialog.model.repsError, data.repsError)
        compare(dialog.model.weightError, data.weightError)
        compare(fixture.done, data.closed ? ["closed:true"] : [], "the dialog stays open while an entry is wrong")
        if (data.closed)
            compare(fixture.dialogSet(), data.set)
    }

    function test_cancelClosesWithoutTakingTheNumbers() {
        const dialog = makeDialog(true)
        typeInto(dialog, "repsField", "8")
        mouseClick(findChild(dialog, "setDialogCancel"))
        compare(fixture.done, ["closed:false"])
        compare(fixture.dialogSet(), "/")
    }
}
