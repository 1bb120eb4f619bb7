import QtQuick
import QtTest
import Movara.ChatThreadListPage
import Movara.Testing

// The thread list's wiring: a row's tap by window width, the highlighted row, the full-screen button and the
// empty list.
TestCase {
    id: testCase
    name: "ChatThreadList"
    when: windowShown
    visible: true
    width: 1400
    height: 800

    ChatFixture { id: fixture }

    Component {
        id: listComponent
        ChatThreadsListView {
            width: testCase.width
            height: testCase.height
        }
    }

    function makeList(windowWidth) {
        const view = createTemporaryObject(listComponent, testCase, { model: fixture.threadList(), windowWidth: windowWidth })
        waitForRendering(view)
        return view
    }

    function init() {
        fixture.setRoles(true, false, false)
        fixture.addUser("kim", "Kim Coach")
        fixture.addThread("t1", "kim", 1700000000000)
        fixture.addMessage("t1", "m1", "kim", "Great session", 1700000000000)
        fixture.clear()
    }

    function test_aRowTapOpensAPageOrTheConversationBesideTheList_data() {
        return [
            { tag: "1199", width: 1199, page: true },
            { tag: "1200", width: 1200, page: false }
        ]
    }

    function test_aRowTapOpensAPageOrTheConversationBesideTheList(data) {
        const view = makeList(data.width)
        const row = findChild(view, "threadRow_t1")
        tryVerify(() => !findChild(row, "previewSkeleton").visible, 2000, "the partner has loaded")
        mouseClick(findChild(row, "previewTapArea"))
        if (data.page) {
            compare(fixture.done, ["page:t1"])
            compare(view.model.selectedThreadId, "")
            verify(!findChild(view, "threadArea").visible)
        } else {
            compare(fixture.done, [])
            compare(view.model.selectedThreadId, "t1")
            tryCompare(row, "isSelected", true)
            tryVerify(() => findChild(view, "mainChatThreadPage") !== null, 2000, "the conversation beside the list")
        }
    }

    function test_theFullScreenButtonOpensTheRowsConversationAsAPage() {
        const view = makeList(1280)
        const row = findChild(view, "threadRow_t1")
        const button = findChild(row, "fullscreenButton")
        verify(button.visible)
        mouseClick(button)
        compare(fixture.done, ["page:t1"])
        compare(view.model.selectedThreadId, "")
    }

    function test_theFullScreenButtonIsOnlyOnWideWindows() {
        const view = makeList(1100)
        verify(!findChild(findChild(view, "threadRow_t1"), "fullscreenButton").visible)
    }

    function test_aThreadWithOnlyTheUserTakesNoSpace() {
        fixture.addThread("solo", "me", 1700000009000)
        const view = makeList(1280)
        const solo = findChild(view, "threadRow_solo")
        verify(solo !== null, "the thread is listed")
        compare(solo.height, 0)
        verify(!solo.visible)
        verify(findChild(view, "threadRow_t1").height > 0)
    }

    // An athlete has no clients: the empty area asks for a conversation, a coach's for a client.
    function test_theEmptyAreaAsksWhatTheRoleSelects_data() {
        return [
            { tag: "athlete", coach: false, text: "Select a conversation to view messages" },
            { tag: "coach", coach: true, text: "Select a client to view messages" }
        ]
    }

    function test_theEmptyAreaAsksWhatTheRoleSelects(data) {
        fixture.setRoles(true, data.coach, false)
        const view = makeList(1280)
        const prompt = findChild(view, "selectConversation")
        verify(prompt.visible)
        compare(prompt.text, data.text)
    }
}
