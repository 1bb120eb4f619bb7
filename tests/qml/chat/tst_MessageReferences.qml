import QtQuick
import QtTest
import Movara.ChatPage
import Movara.Testing

// A message with a set reference and one with a workout reference: what the cards show and where a tap
// leads, in the main feed and inside a reply thread.
TestCase {
    id: testCase
    name: "MessageReferences"
    when: windowShown
    visible: true
    width: 1280
    height: 900

    ChatFixture { id: fixture }

    Component {
        id: pageComponent
        ChatThreadPage {
            width: testCase.width
            height: testCase.height
            windowWidth: 1280
        }
    }

    function init() {
        fixture.addUser("kai", "Kai")
        fixture.addThread("t1", "kai", 1700000000000)
        fixture.addWorkout("w1", "Leg Day", "kai", 1700000000000)
        fixture.addEntry("kai", "e1", "Back Squat", "s2")
        fixture.addReferenceMessage("t1", "workout", "kai", "workout", "w1", "", 1700000000000)
        fixture.addReferenceMessage("t1", "set", "kai", "set", "e1", "s3", 1700000001000)
        fixture.addReferenceMessage("t1", "closed", "kai", "set", "e1", "s2", 1700000002000)
        fixture.addMessage("t1", "reply", "me", "Nice", 1700000003000, "workout")
        fixture.clear()
    }

    function makePage(rootMessageId) {
        const page = createTemporaryObject(pageComponent, testCase, { page: fixture.chatPage("t1", rootMessageId, false) })
        waitForRendering(page)
        return page
    }

    function cardOf(page, messageId, name) {
        let card = null
        tryVerify(() => {
            const item = findChild(page, "messageItem_" + messageId)
            card = item ? findChild(item, name) : null
            return card !== null && card.visible && card.height > 0
        }, 3000, name + " of " + messageId)
        return card
    }

    function test_aSetCardShowsThePositionTheSummaryAndTheReview() {
        const page = makePage("")
        const open = cardOf(page, "set", "setReference")
        compare(findChild(open, "setReferenceTitle").text, "Back Squat")
        verify(findChild(open, "setReferenceLine").text.startsWith("3. Set - "))
        verify(findChild(open, "setChip_Video") !== null)
        verify(findChild(open, "setChip_Open") !== null)
        const closed = cardOf(page, "closed", "setReference")
        verify(findChild(closed, "setReferenceLine").text.startsWith("2. Set - "))
        verify(findChild(closed, "setChip_Closed") !== null)
    }

    function test_aWorkoutCardShowsWhoAndWhat() {
        const page = makePage("")
        const card = cardOf(page, "workout", "workoutThreadReference")
        tryCompare(findChild(card, "workoutPreviewName"), "text", "Leg Day")
        verify(findChild(card, "workoutCreatorLine").text.startsWith("Kai - "))
        verify(!findChild(card, "workoutNotFound").visible)
    }

    function test_tapsInTheMainFeedOpenTheReviewPageAndTheDiscussion() {
        const page = makePage("")
        mouseClick(cardOf(page, "set", "setReferenceCard"))
        mouseClick(cardOf(page, "workout", "workoutReferenceCard"))
        compare(fixture.done.filter(d => !d.startsWith("read:")), ["page:s3", "workoutPreview:workout"])
    }

    function test_tapsInsideAReplyThreadOpenThePeekAndTheLog() {
        const page = makePage("workout")
        mouseClick(cardOf(page, "workout", "workoutReferenceCard"))
        compare(fixture.done.filter(d => !d.startsWith("read:")), ["log:w1"])
    }
}
