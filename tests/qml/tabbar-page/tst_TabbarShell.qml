import QtQuick
import QtQuick.Controls
import QtTest
import Movara.Router
import Movara.Testing

// The client tab shell: its tabs and bottom bar, the kept pages, the organisation creation and the search
// shortcut.
TestCase {
    id: testCase
    name: "TabbarShell"
    when: windowShown
    visible: true
    width: 1000
    height: 700

    HomeFixture { id: fixture }
    AssistantFixture { id: assistants }

    Component {
        id: shellView
        AutoRouterView {
            width: testCase.width
            height: testCase.height
        }
    }

    function makeShell() {
        const view = createTemporaryObject(shellView, testCase, { router: fixture.shell(Qt.resolvedUrl("ShellTabPage.qml")) })
        const shell = findChild(view, "tabbarAutoPage")
        verify(shell)
        tryVerify(() => findChild(shell, "page_HomeRoute") !== null)
        return shell
    }

    function cleanup() {
        fixture.needsOrganization = false
        fixture.clear()
    }

    function test_theGeneralAssistantFloatsSeventyAboveTheBottom() {
        assistants.installButtons("user", false)
        const shell = makeShell()
        const button = findChild(shell, "floatingAssistantButton")
        tryCompare(button, "visible", true)
        const fab = findChild(button, "assistantFab")
        compare(fab.y + fab.height, button.height - 70)
        if (assistants.screenshotDir.length > 0) {
            waitForRendering(shell)
            grabImage(shell).save(assistants.screenshotDir + "/assistant-button-client-tabs.png")
        }
        assistants.installButtons("none", false)
        tryCompare(button, "visible", false)
    }

    function test_fourTabsAndTheBottomBarBelow992() {
        const shell = makeShell()
        const bar = findChild(shell, "bottomNavigationBar")
        shell.windowWidth = 991
        verify(bar.visible)
        for (let i = 0; i < 4; ++i)
            verify(findChild(bar, "bottomTab" + i))
        verify(!findChild(bar, "bottomTab4"))
        shell.windowWidth = 992
        verify(!bar.visible)
        compare(shell.model.tabs.map(tab => tab.label), ["Home", "Progress", "Search", "Profile"])
    }

    // A wide window leads by the app bar's tabs: the bottom bar's tabs are not made there, and come, working,
    // when the window narrows.
    function test_theBottomBarIsMadeOnlyWhereItShows() {
        const shell = makeShell()
        shell.windowWidth = 1300
        compare(findChild(shell, "bottomTab0"), null)
        shell.windowWidth = 800
        tryVerify(() => findChild(shell, "bottomTab1") !== null)
        compare(findChild(shell, "bottomNavigationBar").height, 64)
        mouseClick(findChild(shell, "bottomTab1"))
        tryCompare(shell.model, "activeIndex", 1)
        shell.windowWidth = 1300
        tryVerify(() => findChild(shell, "bottomTab0") === null)
        compare(findChild(shell, "bottomNavigationBar").height, 0)
    }

    function test_visitedTabsKeepTheirPages() {
        const shell = makeShell()
        shell.windowWidth = 800
        const home = findChild(shell, "page_HomeRoute")
        const field = findChild(home, "field_HomeRoute")
        field.text = "kept"
        mouseClick(findChild(shell, "bottomTab2"))
        tryCompare(shell.model, "activeIndex", 2)
        const search = findChild(shell, "page_ContentRoute")
        verify(search)
        tryCompare(findChild(shell, "tabSlot0"), "visible", false)
        mouseClick(findChild(shell, "bottomTab0"))
        tryCompare(findChild(shell, "tabSlot0"), "opacity", 1)
        compare(findChild(shell, "page_HomeRoute"), home)
        compare(findChild(home, "field_HomeRoute").text, "kept")
        // The window widens: the bar goes, the tab stays.
        shell.windowWidth = 1300
        compare(shell.model.activeIndex, 0)
    }

    function test_aTabFirstOpenedBeneathAPageIsMadeWhenThatPageCloses() {
        const shell = makeShell()
        fixture.navigate("/content/item")
        tryVerify(() => findChild(testCase, "page_ContentItemRoute") !== null)
        compare(shell.model.activeIndex, 2)
        verify(shell.routedPage.covered)
        compare(findChild(shell, "page_ContentRoute"), null)
        verify(shell.routedPage.navigator.pop())
        verify(!shell.routedPage.covered)
        tryVerify(() => findChild(shell, "page_ContentRoute") !== null)
        // The tab seen before stays as it was.
        verify(findChild(shell, "page_HomeRoute"))
    }

    function test_aUserWithoutOrganisationSeesOnlyTheStartPage() {
        const shell = makeShell()
        fixture.needsOrganization = true
        tryVerify(() => findChild(shell, "movaraStartPage") !== null && findChild(shell, "movaraStartPage").visible)
        verify(!findChild(shell, "globalKeyboardShortcuts").visible)
        verify(!findChild(shell, "bottomNavigationBar").visible)
        // The start page leads to the organisation's creation.
        const create = findChild(shell, "createOrganizationAction")
        verify(create)
        mouseClick(create)
        compare(fixture.done, ["create organization"])
        fixture.needsOrganization = false
        tryVerify(() => !findChild(shell, "shellStartPage").visible)
        verify(findChild(shell, "globalKeyboardShortcuts").visible)
    }

    function test_shiftSpaceOpensTheSearchUnlessTyping() {
        const shell = makeShell()
        // Nothing was clicked yet: the shell holds the focus.
        keyClick(Qt.Key_Space, Qt.ShiftModifier)
        compare(fixture.done, ["search"])
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Space, Qt.ShiftModifier | Qt.ControlModifier)
        compare(fixture.done, ["search"])

        const field = findChild(findChild(shell, "page_HomeRoute"), "field_HomeRoute")
        field.forceActiveFocus()
        keyClick(Qt.Key_Space, Qt.ShiftModifier)
        compare(fixture.done, ["search"])
        compare(field.text, " ")
    }
}
