import QtQuick
import QtTest
import Movara.AiAssistantPage
import Movara.Testing

// The assistant page's wiring: clearing through the dialog, the full-screen button, one conversation in
// every view of an instance, the scroll to the newest message and the model choice.
TestCase {
    id: testCase
    name: "AIAssistantPage"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    AssistantFixture { id: fixture }

    Component {
        id: pageComponent
        AIAssistantFullscreenPage {
            width: testCase.width
            height: testCase.height
        }
    }

    Component {
        id: sizedPageComponent
        AIAssistantFullscreenPage { height: testCase.height }
    }

    function openPage(instanceId, withClose, isFullscreen) {
        return createTemporaryObject(pageComponent, testCase, { model: fixture.page(instanceId, withClose, isFullscreen) })
    }

    function shoot(item, name) {
        if (fixture.screenshotDir.length > 0)
            grabImage(item).save(fixture.screenshotDir + "/" + name + ".png")
    }

    function init() { fixture.clear() }

    // One exchange, waited for: the conversation takes no second message while one runs.
    function talk(id, question, answer, durationMs, withUndo) {
        fixture.exchange(id, question, answer, durationMs || 0, withUndo || false)
        tryVerify(() => !fixture.isLoading(id))
    }

    function test_clear_data() {
        return [
            { tag: "cancel", answer: "cancel", cleared: false },
            { tag: "dismiss", answer: "dismiss", cleared: false },
            { tag: "confirm", answer: "confirm", cleared: true },
        ]
    }
    function test_clear(data) {
        const id = "clear-" + data.tag
        talk(id, "Hello", "Hi there")
        const page = openPage(id, false, true)
        const before = fixture.conversationId(id)
        fixture.confirmAnswer = data.answer
        mouseClick(findChild(page, "aiClear"))
        tryVerify(() => fixture.done.indexOf("confirm:Clear conversation?") >= 0)
        wait(50)
        compare(fixture.messageCount(id), data.cleared ? 1 : 3)
        compare(fixture.conversationId(id) !== before, data.cleared)
        compare(findChild(page, "aiMessages").count, data.cleared ? 1 : 3)
    }

    function test_fullscreenButton_data() {
        return [
            { tag: "cardHost", withClose: true, isFullscreen: false, shown: true },
            { tag: "workoutOverview", withClose: true, isFullscreen: true, shown: false },
            { tag: "ownRoute", withClose: false, isFullscreen: false, shown: false },
        ]
    }
    function test_fullscreenButton(data) {
        const page = openPage("default", data.withClose, data.isFullscreen)
        compare(findChild(page, "aiFullscreen").visible, data.shown)
        if (!data.shown)
            return
        mouseClick(findChild(page, "aiFullscreen"))
        compare(fixture.done, ["close", "fullscreen:default"])
    }

    function test_sameConversationInTheCardAndTheFullscreenPage() {
        const card = openPage("shared", true, false)
        const full = openPage("shared", false, true)
        talk("shared", "Plan my week", "Here is a plan")
        tryCompare(findChild(card, "aiMessages"), "count", 3)
        tryCompare(findChild(full, "aiMessages"), "count", 3)
    }

    function test_scrollsToTheNewestMessage() {
        const page = openPage("long", false, true)
        const list = findChild(page, "aiMessages")
        for (let i = 0; i < 6; ++i)
            talk("long", "Question " + i, "A long answer with several lines.\n\nSecond paragraph " + i + ".\n\nThird.")
        tryCompare(list, "count", 13)
        tryVerify(() => list.atYEnd, 3000)
        talk("long", "One more", "Last")
        tryCompare(list, "count", 15)
        tryVerify(() => list.atYEnd, 3000)
    }

    function test_providerChoiceIsStored() {
        const page = openPage("default", false, true)
        const choice = findChild(page, "aiProviderChoice")
        compare(choice.currentIndex, 0)
        compare(choice.displayText, "Fast & Efficient")
        choice.activated(1)
        compare(fixture.storedProvider(), "geminiPro")
        compare(choice.currentIndex, 1)
    }

    function test_conversationScreenshots_data() {
        return [ { tag: "400", width: 400 }, { tag: "800", width: 800 }, { tag: "1280", width: 1280 } ]
    }
    function test_conversationScreenshots(data) {
        const id = "shots-" + data.tag
        talk(id, "Make me an upper body workout and a bench exercise", "Here it is:\n\n[workout:w1]\n\nAnd the exercise: [exercise:e1]", 12345, true)
        fixture.failedExchange(id, "And a program?")
        tryVerify(() => !fixture.isLoading(id))
        const page = createTemporaryObject(sizedPageComponent, testCase, { model: fixture.page(id, data.width === 400, false), width: data.width })
        tryCompare(findChild(page, "aiMessages"), "count", 5)
        verify(findChild(page, "aiUndo") !== null)
        wait(400)
        shoot(page, "assistant-conversation-" + data.tag)

        fixture.holdNext(id, "Now a leg day")
        tryCompare(page.model, "isLoading", true)
        tryVerify(() => findChild(page, "aiLoadingIndicator").visible)
        compare(findChild(page, "aiProgressLine").text, "Thinking...")
        wait(400)
        shoot(page, "assistant-progress-" + data.tag)
        fixture.releaseHeld("Here is a leg day")
        tryVerify(() => !fixture.isLoading(id))
    }

    function test_taggingListScreenshot() {
        const page = openPage("tagging", false, false)
        mouseClick(findChild(page, "aiTagButton"))
        const dialog = findChild(page, "contentTaggingDialog")
        tryVerify(() => page.model.field.listOpen)
        tryCompare(page.model.field, "showsHint", true)
        keyClick("p")
        keyClick("u")
        keyClick("s")
        tryVerify(() => page.model.field.rows.length > 0, 3000)
        wait(100)
        shoot(page, "assistant-tagging-list")
        keyClick(Qt.Key_Return)
        tryCompare(page.model.field, "taggedCount", 1)
        tryVerify(() => findChild(page, "aiTaggedContent").visible)
    }
}
