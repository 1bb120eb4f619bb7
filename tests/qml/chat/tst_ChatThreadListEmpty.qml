import QtQuick
import QtTest
import Movara.ChatThreadListPage
import Movara.Testing

// A list without conversations: the empty state, with a start button for coaches only.
TestCase {
    id: testCase
    name: "ChatThreadListEmpty"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    Component { id: fixtureComponent; ChatFixture {} }

    Component {
        id: listComponent
        ChatThreadsListView {
            width: testCase.width
            height: testCase.height
            windowWidth: 1280
        }
    }

    function test_aCoachIsOfferedToStartAConversation_data() {
        return [
            { tag: "coach", coach: true },
            { tag: "athlete", coach: false }
        ]
    }

    function test_aCoachIsOfferedToStartAConversation(data) {
        // A fixture of its own: the coach's row leaves a conversation behind.
        const fixture = createTemporaryObject(fixtureComponent, testCase)
        fixture.setRoles(true, data.coach, false)
        const view = createTemporaryObject(listComponent, testCase, { model: fixture.threadList() })
        verify(findChild(view, "noConversations").visible)
        const start = findChild(view, "startFirstConversation")
        if (data.coach) {
            verify(start.visible)
            mouseClick(start)
            compare(fixture.done, ["pickMember"])
            tryVerify(() => view.model.selectedThreadId.length > 0, 1000, "the new conversation is selected")
            tryVerify(() => !findChild(view, "noConversations").visible, 1000, "listed at once")
        } else {
            verify(start === null || !start.visible)
        }
        // The view goes before its fixture, whose holders it reads.
        view.destroy()
        wait(0)
    }
}
