import QtQuick
import QtTest
import Movara.Shared
import Movara.CoachDashboard
import Movara.Testing

// The card of conversations and the all-unread badge: which part the card shows reaches its items, and the
// badge, also on the top bars' messages button, shows the messages, not the threads, that the user has not read.
TestCase {
    id: testCase
    name: "ThreadPreviewList"
    when: windowShown
    visible: true
    width: 800
    height: 600

    Component { id: fixtureComponent; ChatFixture {} }

    Component {
        id: cardComponent
        ThreadPreviewList { width: testCase.width }
    }
    Component {
        id: badgeComponent
        AllUnreadMessagesBadge {}
    }
    Component {
        id: buttonComponent
        AllMessagesButton {}
    }
    Component {
        id: entryComponent
        NavigationItem { width: 240; active: false }
    }

    function fixtureWith(threads) {
        const fixture = createTemporaryObject(fixtureComponent, testCase)
        fixture.setRoles(true, false, false)
        fixture.addUser("kim", "Kim")
        fixture.addUser("ann", "Ann")
        if (threads) {
            fixture.addThread("t1", "kim", 1700000000000)
            fixture.addThread("t2", "ann", 1700000005000)
            for (const id of ["a", "b", "c"])
                fixture.addMessage("t1", id, "kim", "Set " + id, 1700000000000)
            fixture.addMessage("t1", "seen", "kim", "Seen", 1700000001000, "", "", ["me"])
            for (const id of ["d", "e"])
                fixture.addMessage("t2", id, "ann", "Hi " + id, 1700000002000)
        }
        return fixture
    }

    function test_theCardShowsItsThreadsItsEmptyStateOrNothing_data() {
        return [
            { tag: "threads", threads: true, hidden: false, empty: false, card: true, placeholder: false },
            { tag: "hidden with threads", threads: true, hidden: true, empty: false, card: false, placeholder: false },
            { tag: "no threads", threads: false, hidden: false, empty: false, card: false, placeholder: false },
            { tag: "no threads, empty state", threads: false, hidden: false, empty: true, card: false, placeholder: true },
            { tag: "hidden, empty state", threads: false, hidden: true, empty: true, card: false, placeholder: false }
        ]
    }

    function test_theCardShowsItsThreadsItsEmptyStateOrNothing(data) {
        fixtureWith(data.threads)
        const card = createTemporaryObject(cardComponent, testCase, { hidden: data.hidden, showEmptyState: data.empty })
        compare(card.visible, data.card || data.placeholder)
        compare(card.implicitHeight > 0, data.card || data.placeholder, "takes space only when it shows something")
        compare(findChild(card, "threadPreviewCard").visible, data.card)
        compare(findChild(card, "threadPreviewEmpty").visible, data.placeholder)
    }

    function previews(item) {
        let found = []
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === "messageThreadPreview")
                found.push(child)
            found = found.concat(previews(child))
        }
        return found
    }

    // A coach's organisation has a conversation with every client: given how far down its page shows it, the
    // card makes the rows that reach there and a margin beyond, more as the page goes down, and keeps them.
    function test_theCardMakesTheRowsItsPageReaches() {
        const fixture = createTemporaryObject(fixtureComponent, testCase)
        fixture.setRoles(true, true, false)
        const threads = 40
        for (let i = 0; i < threads; ++i) {
            fixture.addUser("u" + i, "Client " + i)
            fixture.addThread("t" + i, "u" + i, 1700000000000 + i * 1000)
        }
        const whole = createTemporaryObject(cardComponent, testCase)
        compare(previews(whole).length, threads, "without a band every thread has its row")

        const card = createTemporaryObject(cardComponent, testCase, { shownTo: 300 })
        waitForRendering(card)
        const first = previews(card)
        verify(first.length > 0 && first.length < threads, first.length + " rows made for the top of the card")
        const reached = rows => {
            const last = rows[rows.length - 1]
            return last.mapToItem(card, 0, last.height).y
        }
        verify(reached(first) >= 300 + card.rowsAhead, "the rows end at " + reached(first))
        compare(first[0].partnerUid, "u" + (threads - 1), "the latest conversation leads")

        card.shownTo = 1500
        waitForRendering(card)
        const further = previews(card)
        verify(further.length > first.length)
        verify(further.length === threads || reached(further) >= 1500 + card.rowsAhead)

        card.shownTo = 0
        waitForRendering(card)
        compare(previews(card).length, further.length, "rows once made stay")
        card.shownTo = Infinity
        compare(previews(card).length, threads, "an unset band lists every thread")
    }

    function test_theBadgeCountsUnreadMessagesOfAllThreads() {
        fixtureWith(true)
        const badge = createTemporaryObject(badgeComponent, testCase)
        tryCompare(findChild(badge, "countText"), "text", "5")
        verify(badge.visible)
    }

    function test_theBadgeTakesNoSpaceWithoutUnreadMessages() {
        fixtureWith(false)
        const badge = createTemporaryObject(badgeComponent, testCase)
        wait(0)
        verify(!badge.visible)
        compare(badge.implicitWidth, 0)
    }

    function test_theMessagesButtonCarriesTheBadge() {
        fixtureWith(true)
        const button = createTemporaryObject(buttonComponent, testCase)
        const badge = findChild(button, "allUnreadMessagesBadge")
        verify(badge !== null)
        tryCompare(findChild(badge, "countText"), "text", "5")
        verify(badge.visible)
    }

    function test_theWorkspacesMessagesEntryAloneCarriesTheBadge_data() {
        return [
            { tag: "messages", counts: true },
            { tag: "clients", counts: false }
        ]
    }

    function test_theWorkspacesMessagesEntryAloneCarriesTheBadge(data) {
        fixtureWith(true)
        const entry = createTemporaryObject(entryComponent, testCase, {
            item: { title: "Entry", icon: "chat_bubble", index: 1, badge: "", countsUnreadMessages: data.counts }
        })
        const badge = findChild(entry, "allUnreadMessagesBadge")
        compare(badge !== null, data.counts)
        if (data.counts)
            tryCompare(findChild(badge, "countText"), "text", "5")
    }
}
