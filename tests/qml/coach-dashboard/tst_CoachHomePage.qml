import QtQuick
import QtTest
import Movara.Shared
import Movara.CoachDashboard
import Movara.Testing

// The dashboard of an organisation with a conversation for every client and a full page of activities makes
// the rows of both near what its body shows, and those further down as the body scrolls to them.
TestCase {
    id: testCase
    name: "CoachHomePage"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    Component { id: chatComponent; ChatFixture {} }
    ClientFeedFixture { id: feeds }

    Component {
        id: pageComponent
        CoachHomePage {
            width: testCase.width
            height: testCase.height
            windowWidth: testCase.width
            routedPage: null
        }
    }

    function made(item, name) {
        let found = []
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === name)
                found.push(child)
            found = found.concat(made(child, name))
        }
        return found
    }

    function test_theFeedsMakeTheRowsTheBodyReaches() {
        const chat = createTemporaryObject(chatComponent, testCase)
        chat.setRoles(true, true, false)
        const threads = 60, activities = 50
        for (let i = 0; i < threads; ++i) {
            chat.addUser("u" + i, "Client " + i)
            chat.addThread("t" + i, "u" + i, 1700000000000 + i * 1000)
        }
        const page = createTemporaryObject(pageComponent, testCase, { model: feeds.homePage(activities) })
        tryCompare(page.model.activities, "loading", false)
        waitForRendering(page)
        const body = findChild(page, "coachHomeBody")
        const firstPreviews = made(page, "messageThreadPreview").length
        const firstActivities = made(page, "clientActivityListItem").length
        verify(firstPreviews > 0 && firstPreviews < threads, firstPreviews + " conversations made at the top")
        verify(firstActivities > 0 && firstActivities < activities, firstActivities + " activities made at the top")

        body.contentY = body.contentHeight - body.height
        waitForRendering(page)
        body.contentY = body.contentHeight - body.height
        waitForRendering(page)
        verify(made(page, "messageThreadPreview").length > firstPreviews, "the conversations further down are made")
        const rows = made(page, "clientActivityListItem")
        verify(rows.length > 0)
        // Rows stay made 320 pixels beyond what the body shows, as a list view's cache.
        verify(rows.every(row => row.mapToItem(page, 0, 0).y + row.height > -320), "the activities at the top are let go")
    }
}
