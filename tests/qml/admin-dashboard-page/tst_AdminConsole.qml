import QtQuick
import QtQuick.Controls
import QtTest
import Movara.AdminDashboardPage
import Movara.Shared
import Movara.Testing

// The console's wiring: the search field and button reach the search, the tab row selects and each tab
// shows its own list; somebody who is no administrator gets the title bar alone.
TestCase {
    id: testCase
    name: "AdminConsole"
    when: windowShown
    visible: true
    width: 1000
    height: 900

    AdminFixture { id: fixture }

    Component {
        id: consoleComponent
        AdminDashboardPage { width: testCase.width; height: testCase.height }
    }

    Component {
        id: leadsComponent
        LeadsEventsList { maxRowsHeight: 400 }
    }

    function cleanup() {
        fixture.clear()
    }

    Component {
        id: detailComponent
        AdminAiConversationDetailPage { width: testCase.width; height: testCase.height }
    }

    function test_aTapOnTheConversationsIdRowCopiesTheId_data() {
        return [{ tag: "the id's text", part: "headerId" }, { tag: "the row's icon", part: "copyIdIcon" }]
    }

    function test_aTapOnTheConversationsIdRowCopiesTheId(data) {
        const page = createTemporaryObject(detailComponent, testCase, { model: fixture.conversationDetail() })
        waitForRendering(page)
        mouseClick(findChild(page, data.part))
        compare(fixture.done.filter(done => done.startsWith("copy:")).length, 1, fixture.done.join(", "))
        verify(fixture.done.some(done => done.startsWith("snackbar:")))
    }

    function test_searchUsesTheTypedTextOnlyOnTheButton() {
        const page = createTemporaryObject(consoleComponent, testCase, { model: fixture.console(true) })
        const field = findChild(page, "adminSearchField")
        mouseClick(field)
        keyClick("a"); keyClick("n"); keyClick("n")
        compare(page.model.searchText, "ann")
        keyClick(Qt.Key_Return)
        compare(fixture.done, ["startLoads", "list:0"], "Enter does not search")
        mouseClick(findChild(page, "adminSearchButton"))
        tryCompare(fixture, "done", ["startLoads", "list:0", "user:ann", "open:ann"])
    }

    function test_tabRowSelectsAndShowsEachList() {
        const page = createTemporaryObject(consoleComponent, testCase, { model: fixture.console(true) })
        const content = findChild(page, "adminTabContent")
        mouseClick(findChild(page, "adminTab5"))
        compare(page.model.selectedTab, 5)
        tryVerify(() => content.item && findChild(content.item, "listTitle") !== null)
        compare(findChild(content.item, "listTitle").text, "Recent AI Conversations")
        compare(findChild(content.item, "footerText").text, "Loaded all 3 conversations")
        // The list's rows are placed at the next frame; a user clicks only what was drawn.
        waitForRendering(page)
        mouseClick(findChild(page, "adminTab4"))
        compare(page.model.selectedTab, 4)
        tryVerify(() => findChild(content.item, "listTitle").text === "Recordings")
        mouseClick(findChild(page, "adminTab4"))
        compare(fixture.done, ["startLoads", "list:0", "list:5", "list:4"], "the selected tab again changes nothing")
        mouseClick(findChild(page, "adminTab1"))
        tryVerify(() => findChild(content.item, "supportTicketList") !== null || content.item.objectName === "supportTicketList")
        mouseClick(findChild(page, "adminTab2"))
        tryCompare(content.item, "objectName", "leadsEventsList")
        tryVerify(() => findChild(content.item, "leadTitle") !== null, 5000, "today's lead is listed")
        compare(findChild(content.item, "leadTitle").text, "ann@example.org")
    }

    function test_somebodyWhoIsNoAdministratorSeesTheTitleBarOnly() {
        const page = createTemporaryObject(consoleComponent, testCase, { model: fixture.console(false) })
        compare(findChild(page, "adminTitle").text, "Admin Dashboard")
        verify(!findChild(page, "adminScroller").visible)
        compare(fixture.done, [])
    }

    function test_aBusyDayOfLeadsMakesOnlyTheRowsInView() {
        // Made before it is given its width, as the console's loader makes it: a row not laid out yet must
        // not pass for an empty one.
        const list = createTemporaryObject(leadsComponent, testCase, { model: fixture.leadsOfADay(2000) })
        const rows = findChild(list, "leadRows")
        compare(rows.count, 2000)
        const madeAtOnce = rows.contentItem.children.length
        verify(madeAtOnce < 60, madeAtOnce + " rows made at once for 2000 leads")
        list.width = testCase.width
        waitForRendering(list)
        compare(rows.height, 400, "past its height the card scrolls its rows")
        const made = rows.contentItem.children.length
        verify(made < 60, made + " rows made for 2000 leads once shown")
    }

    function test_theTypeMenuIsMadeOnlyWhileItIsOpen() {
        const list = createTemporaryObject(leadsComponent, testCase, { model: fixture.leadsOfADay(3), width: testCase.width })
        const menu = findChild(list, "leadsTypeMenu")
        compare(menu.item, null, "a closed menu is not made")
        mouseClick(findChild(list, "leadsEventFilter"))
        tryVerify(() => findChild(list.Overlay.overlay, "leadsType_signup") !== null, 5000, "the menu opened")
        waitForRendering(list)
        mouseClick(findChild(list.Overlay.overlay, "leadsType_signup"))
        compare(list.model.filterButtonText, "signup", "a type checked in the menu filters the list")
        keyClick(Qt.Key_Escape)
        tryCompare(menu, "item", null, 5000, "a closed menu is dropped")
        mouseClick(findChild(list, "leadsEventFilter"))
        tryVerify(() => findChild(list.Overlay.overlay, "leadsType_signup") !== null, 5000, "the menu opens again")
        verify(findChild(list.Overlay.overlay, "leadsType_signup").checked, "and shows the checked type")
    }

    function test_aLeadRowsActionsAreButtonsThatReachItsModel() {
        const list = createTemporaryObject(leadsComponent, testCase, { model: fixture.leadsOfADay(2), width: testCase.width })
        waitForRendering(list)
        const row = findChild(list, "leadListItem")
        const lead = row.model.title.split("@")[0]
        const read = findChild(row, "markAsRead")
        compare(read.Accessible.role, Accessible.Button)
        compare(read.Accessible.name, "Mark as read")
        mouseClick(read)
        tryCompare(read, "visible", false, 5000, "a lead marked as read offers it no more")
        compare(fixture.done, ["seen:" + lead])

        const expand = findChild(row, "expandLead")
        compare(findChild(row, "leadEvents"), null, "a folded row makes no history")
        expand.forceActiveFocus()
        keyClick(Qt.Key_Space)
        verify(row.expanded, "Space presses a focused action")
        tryVerify(() => findChild(row, "leadEvents") !== null, 5000, "the history is made on expanding")
        compare(expand.Accessible.name, "show less")
        expand.Accessible.pressAction()
        verify(!row.expanded, "a screen reader's press folds the row again")

        const open = findChild(row, "openLeadClient")
        compare(open.Accessible.name, "View Client")
        mouseClick(open)
        tryCompare(fixture, "done", ["seen:" + lead, "open:" + lead])
    }
}
