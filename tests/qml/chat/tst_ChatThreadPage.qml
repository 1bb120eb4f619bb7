import QtQuick
import QtTest
import Movara.ChatPage
import Movara.Testing

// The chat page's wiring: the side panel by width and never when nested, the archived partner's banner in
// place of the form, and the chevron of a selected exercise.
TestCase {
    id: testCase
    name: "ChatThreadPage"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    ChatFixture { id: fixture }

    Component {
        id: pageComponent
        ChatThreadPage {
            width: testCase.width
            height: testCase.height
        }
    }

    function init() {
        fixture.setRoles(true, true, false)
        fixture.addUser("kim", "Kim")
        fixture.addUser("ida", "Ida", true)
        fixture.addThread("t1", "kim", 1700000000000)
        fixture.addThread("archived", "ida", 1700000000000)
        fixture.addMessage("t1", "root", "kim", "How was the set?", 1700000000000)
        fixture.addMessage("t1", "reply", "me", "Heavy", 1700000001000, "root")
        fixture.clear()
    }

    function makePage(threadId, rootMessageId, windowWidth, nested, withExercise) {
        const page = createTemporaryObject(pageComponent, testCase, {
            page: fixture.chatPage(threadId, rootMessageId, withExercise),
            windowWidth: windowWidth,
            isNested: nested
        })
        waitForRendering(page)
        return page
    }

    function test_theSidePanelOpensFrom992ForAnOpenMessage_data() {
        return [
            { tag: "991", width: 991, nested: false, panel: false },
            { tag: "992", width: 992, nested: false, panel: true },
            { tag: "nested", width: 1280, nested: true, panel: false }
        ]
    }

    function test_theSidePanelOpensFrom992ForAnOpenMessage(data) {
        const page = makePage("t1", "root", data.width, data.nested, false)
        tryCompare(page.model, "openMessageId", "root")
        compare(findChild(page, "chatSidePanel").visible, data.panel)
    }

    function test_noSidePanelWithoutAnOpenMessage() {
        const page = makePage("t1", "", 1280, false, false)
        verify(!findChild(page, "chatSidePanel").visible)
    }

    function test_anArchivedPartnersBannerReplacesTheForm() {
        const page = makePage("archived", "", 1280, false, false)
        tryVerify(() => findChild(page, "archivedPartnerBanner").visible, 2000)
        verify(!findChild(page, "chatForm").visible)
        const open = makePage("t1", "", 1280, false, false)
        tryCompare(findChild(open, "chatPartnerName"), "text", "Kim")
        verify(findChild(open, "chatForm").visible)
        const banner = findChild(open, "archivedPartnerBanner")
        verify(banner === null || !banner.visible)
    }

    function test_theChevronClearsTheExerciseSelection() {
        const page = makePage("t1", "", 1280, false, true)
        const chevron = findChild(page, "chatChevron")
        verify(chevron.visible)
        mouseClick(chevron)
        verify(!chevron.visible)
        verify(!page.model.showsChevron)
    }

    function test_aCoachOpensTheClientFromTheTitle() {
        const page = makePage("t1", "", 1280, false, false)
        tryCompare(findChild(page, "chatPartnerName"), "text", "Kim")
        fixture.clear()
        mouseClick(findChild(page, "chatTitleArea"))
        compare(fixture.done, ["client:kim"])
    }

    function test_aMessagesPicturesShowUnderItsTextAndOthersHaveNoRow() {
        fixture.addPictureMessage("t1", "pictures", "kim", "Form check", 1700000002000,
                                  ["qrc:/assets/images/jump.jpg", "qrc:/assets/images/rings.JPG"])
        const page = makePage("t1", "", 1280, false, false)
        tryVerify(() => findChild(page, "messageItem_pictures") !== null, 2000, "the message is drawn")
        const row = findChild(findChild(page, "messageItem_pictures"), "messageAttachments")
        verify(row !== null && row.visible)
        compare(row.attachments.length, 2)
        compare(findChild(findChild(page, "messageItem_root"), "messageAttachments"), null)
    }

    function test_everyUnreadMessageDrawnAtOnceIsMarkedRead() {
        fixture.addMessage("t1", "second", "kim", "And the next one?", 1700000002000)
        fixture.addMessage("t1", "third", "kim", "Tell me soon", 1700000003000)
        const page = makePage("t1", "", 1280, false, false)
        tryVerify(() => findChild(page, "messageItem_third") !== null, 2000, "the messages are drawn")
        tryVerify(() => ["read:root", "read:second", "read:third"].every(mark => fixture.done.includes(mark)), 2000,
                  "marked: " + fixture.done.filter(d => d.startsWith("read:")))
    }

    function test_earlierMessagesJoinAboveTheShownOnesWithoutMovingThem() {
        fixture.addThread("long", "kim", 1700000000000)
        for (let i = 0; i < 100; ++i)
            fixture.addMessage("long", "p" + (100 + i), i % 2 ? "me" : "kim", "Message " + i, 1700000000000 + 1000 * i)
        const page = makePage("long", "", 1280, false, false)
        const feed = findChild(page, "chatFeed")
        tryCompare(feed.model, "count", 40)
        const list = findChild(feed, "feedList")
        tryVerify(() => findChild(list, "messageItem_p199") !== null, 2000, "the latest message is drawn")
        compare(findChild(list, "messageItem_p160"), null, "the earliest rows read are not made before they show")

        // Scrolled to the earliest message read: the page before it is read and joins above it.
        list.positionViewAtEnd()
        const earliest = findChild(list, "messageItem_p160")
        verify(earliest !== null)
        const before = earliest.mapToItem(list, 0, 0).y
        tryCompare(feed.model, "count", 80)
        waitForRendering(list)
        compare(earliest.mapToItem(list, 0, 0).y, before, "the message shown stays where it was")
    }

    // A chat beside a client's profile has no bar: its feed starts at the top and its composer is the compact
    // one; with a bar the feed starts below it.
    function test_theFeedStartsBelowTheBarOnlyWhereThePageHasOne_data() {
        return [
            { tag: "with a bar", bar: true },
            { tag: "without a bar", bar: false }
        ]
    }

    function test_theFeedStartsBelowTheBarOnlyWhereThePageHasOne(data) {
        const page = createTemporaryObject(pageComponent, testCase, {
            page: fixture.chatPage("t1", "", false), windowWidth: 1280, showAppBar: data.bar
        })
        waitForRendering(page)
        const header = findChild(page, "chatHeader")
        const feed = findChild(page, "chatFeed")
        const feedTop = feed.mapToItem(page, 0, 0).y
        if (data.bar) {
            verify(header !== null && header.visible && header.height > 0)
            tryCompare(findChild(page, "chatPartnerName"), "text", "Kim")
            compare(feedTop, header.mapToItem(page, 0, header.height).y)
        } else {
            compare(header, null)
            compare(feedTop, 0)
        }
        const send = findChild(page, "sendButton")
        verify(send !== null && send.visible)
        compare(findChild(page, "sendButtonFull"), null, "the compact composer has no labelled buttons")
        const form = findChild(page, "chatForm")
        compare(form.mapToItem(page, 0, form.height).y, page.height, "the composer sits at the foot")
    }

    // The composer's field shows its frame and hint until it is pressed or reached by the focus; then its text
    // area stands in its place with the focus, and what is typed there is sent.
    function test_theFieldMakesItsAreaWhenReachedAndSendsWhatIsTyped_data() {
        return [
            { tag: "pressed", press: true },
            { tag: "reached by the focus", press: false }
        ]
    }

    function test_theFieldMakesItsAreaWhenReachedAndSendsWhatIsTyped(data) {
        const page = makePage("t1", "", 1280, false, false)
        const field = findChild(page, "messageField")
        const composer = findChild(page, "chatForm").model
        compare(field.input, null, "no text area before the field is reached")
        verify(findChild(field, "messageFieldHint").visible)
        compare(findChild(field, "messageFieldHint").text, composer.hint)
        const height = field.height
        if (data.press)
            mouseClick(field)
        else
            field.forceActiveFocus()
        verify(field.input !== null)
        verify(field.input.activeFocus, "the area takes the focus")
        verify(!findChild(field, "messageFieldHint").visible)
        compare(field.height, height, "the area is as high as its face was")
        fixture.clear()
        keyClick(Qt.Key_O)
        keyClick(Qt.Key_K)
        compare(field.text, "ok")
        verify(composer.canSend)
        keyClick(Qt.Key_Return)
        tryVerify(() => fixture.done.includes("sent:ok"), 2000, "sent: " + fixture.done)
        tryCompare(field, "text", "")
        verify(field.input.activeFocus, "the area keeps the focus for the next message")
    }
}
