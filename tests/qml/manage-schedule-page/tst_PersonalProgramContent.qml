import QtQuick
import QtTest
import Movara.Shared
import Movara.ManageSchedulePage
import Movara.Testing

// The personal program's calendar block (the skip-to-day button asks first and ends at once), the card that
// names the chosen weekdays the days left, and the FAQ tiles.
TestCase {
    id: testCase
    name: "PersonalProgramContent"
    when: windowShown
    visible: true
    width: 1280
    // Tall enough for the whole page, so that every section takes clicks without scrolling.
    height: 3200

    DialogStack { id: stack }
    SchedulePageFixture { id: fixture; stack: stack }
    Component { id: pageComponent; SchedulePage {} }
    DialogLayer { id: layer; anchors.fill: parent; stack: stack; z: 10 }

    function openPage(options) {
        const model = fixture.open(Object.assign({ questionnaire: true, isResult: false }, options))
        const page = createTemporaryObject(pageComponent, testCase, { model: model, width: testCase.width, height: testCase.height })
        tryVerify(() => findChild(page, "programCalendarWidget") !== null && findChild(page, "programCalendarWidget").visible)
        return page
    }

    function answerDialog(label) {
        tryCompare(stack, "count", 1)
        const dialog = findChild(layer, "kitDialogHost").dialog
        tryCompare(dialog, "opened", true)
        mouseClick(findChild(dialog.footer, "dialogButton_" + label))
        tryCompare(stack, "count", 0)
    }

    function test_skipToDayIsOnOnlyAfterSelectDayAndOffAtOnce() {
        const page = openPage({})
        const skip = findChild(page, "skipToDayButton")
        verify(!skip.highlightedMode)

        mouseClick(skip)
        answerDialog("Cancel")
        verify(!skip.highlightedMode, "cancelled: the mode stays off")

        mouseClick(skip)
        answerDialog("Select day")
        tryCompare(skip, "highlightedMode", true)

        // On: a press ends the mode without a dialog.
        mouseClick(skip)
        tryCompare(skip, "highlightedMode", false)
        compare(stack.count, 0)
    }

    function test_theDivergenceCardNamesTheChosenWeekdays() {
        // The chosen weekdays are Monday, Wednesday and Friday; a workout on each of the next seven days
        // falls on days that were not chosen, whatever today is.
        const page = openPage({ programVersion: 5, days: [["r1", "r2", "r3", "r1", "r2", "r3", "r1"]] })
        const card = findChild(page, "scheduleDivergentCard")
        tryCompare(card, "visible", true)
        verify(card.description.indexOf("(Monday, Wednesday, Friday)") >= 0, card.description)
        verify(findChild(card, "resetToWeekdays") !== null)
    }

    function test_aFaqTileOpensAndClosesItsAnswer() {
        const page = openPage({})
        const entries = findChild(findChild(page, "personalProgramFaq"), "faqEntries")
        compare(entries.count, 10)
        const tile = entries.itemAt(0)
        const answer = findChild(tile, "faqAnswer")
        verify(!answer.visible)
        mouseClick(findChild(tile, "faqQuestion"))
        tryCompare(answer, "visible", true)
        verify(answer.text.length > 0)
        verify(!findChild(entries.itemAt(1), "faqAnswer").visible, "only the pressed tile opens")
        mouseClick(findChild(tile, "faqQuestion"))
        tryCompare(answer, "visible", false)
    }
}
