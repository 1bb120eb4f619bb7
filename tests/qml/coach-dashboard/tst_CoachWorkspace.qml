import QtQuick
import QtQuick.Controls
import QtTest
import Movara.Shared
import Movara.CoachDashboard
import Movara.Testing

TestCase {
    id: testCase
    name: "CoachWorkspace"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    CoachWorkspaceFixture { id: fixture }
    AssistantFixture { id: assistants }

    Component {
        id: workspaceComponent
        CoachingNavigationPage { anchors.fill: parent }
    }
    Component {
        id: barComponent
        CoachingNavigationAppBar { width: 600 }
    }
    Component {
        id: twoActions
        Row {
            ToolButton { objectName: "firstAction"; text: "Copy" }
            ToolButton { text: "Open" }
        }
    }
    Component {
        id: usersComponent
        CoachUsersPage { anchors.fill: parent }
    }
    Component {
        id: searchComponent
        SearchAndActionsBar { width: 600 }
    }
    Component {
        id: listComponent
        DataConnectLazyListView { anchors.fill: parent }
    }
    Component {
        id: createMemberComponent
        CreateMemberDialog { width: 480 }
    }
    Component {
        id: inviteResultComponent
        InviteSuccessDialog { width: 480 }
    }
    SignalSpy { id: searchSpy; signalName: "searchChanged" }

    function workspace(width) {
        fixture.clear();
        const page = createTemporaryObject(workspaceComponent, testCase,
                                           { routedPage: fixture.workspacePage(), model: fixture.workspaceModel(),
                                             windowWidth: width });
        waitForRendering(page);
        return page;
    }

    function test_theWorkspaceOffersTheGeneralAssistantToCoaches() {
        assistants.installButtons("coach", true)
        const page = workspace(1280)
        const button = findChild(page, "floatingAssistantButton")
        tryCompare(button, "visible", true)
        if (assistants.screenshotDir.length > 0)
            grabImage(page).save(assistants.screenshotDir + "/assistant-button-coach-workspace.png")
        assistants.installButtons("coach", false)
        tryCompare(button, "visible", false)
    }

    function test_theColumnStandsFrom992AndTheDrawerClosesBeforeTheSwitch() {
        const wide = workspace(992);
        verify(findChild(wide, "workspaceNavigationColumn").visible);
        tryCompare(wide.model, "activeIndex", 0);

        const narrow = workspace(991);
        verify(!findChild(narrow, "workspaceNavigationColumn").visible);
        const drawer = findChild(narrow, "workspaceDrawer");
        verify(!drawer.opened);
        // The menu button of any bar inside the workspace opens the workspace's drawer.
        const bar = createTemporaryObject(barComponent, testCase, { title: "Clients", windowWidth: 991 });
        const menu = findChild(bar, "workspaceMenuButton");
        verify(menu.visible);
        mouseClick(menu);
        tryCompare(drawer, "opened", true);
        const item = findChild(findChild(narrow, "workspaceDrawerColumn"), "navigationItem2");
        verify(item);
        mouseClick(item);
        tryCompare(drawer, "opened", false);
        tryCompare(narrow.model, "activeIndex", 2);
    }

    // A bar makes its leading button only when it shows one.
    function shown(item) { return item !== null && item.visible }

    function test_theBarShowsTheMenuOnlyOnWorkspacePagesBelow992() {
        const wide = createTemporaryObject(barComponent, testCase, { title: "Home", windowWidth: 992 });
        verify(!shown(findChild(wide, "workspaceMenuButton")));
        verify(!shown(findChild(wide, "workspaceBackButton")), "a tab that cannot be left has no leading control");
        const title = findChild(wide, "workspaceAppBarTitle");
        verify(title.x < 100, "start-aligned from 992");

        const narrow = createTemporaryObject(barComponent, testCase, { title: "Home", windowWidth: 991 });
        verify(shown(findChild(narrow, "workspaceMenuButton")));
        const centred = findChild(narrow, "workspaceAppBarTitle");
        fuzzyCompare(centred.x + centred.width / 2, narrow.width / 2, 1);

        const picker = createTemporaryObject(barComponent, testCase, { title: "Select", windowWidth: 700,
                                                                       isMainNavigation: false });
        verify(!shown(findChild(picker, "workspaceMenuButton")));
    }

    function test_aLongTitleEndsBeforeTheFirstAction_data() {
        return [{ tag: "centred at 560 with the menu", width: 560, main: true },
                { tag: "centred at 560 with the back button", width: 560, main: false },
                { tag: "start-aligned at 1280", width: 1280, main: true }];
    }
    function test_aLongTitleEndsBeforeTheFirstAction(data) {
        const bar = createTemporaryObject(barComponent, testCase,
                                          { width: data.width, windowWidth: data.width, isMainNavigation: data.main,
                                            actions: twoActions,
                                            title: "Landingpage-Einstellungen der Organisation bearbeiten und veröffentlichen "
                                                   + "mit allen Abschnitten, Bildern und Kontaktdaten" });
        waitForRendering(bar);
        const title = findChild(bar, "workspaceAppBarTitle");
        const action = findChild(bar, "firstAction");
        if (data.width < 992)
            verify(title.truncated, "the title is elided rather than run on");
        const titleEnd = title.mapToItem(bar, title.width, 0).x;
        verify(titleEnd <= action.mapToItem(bar, 0, 0).x, "title ends at " + titleEnd);
        verify(title.x >= 0);
    }

    function test_thePickerHandsTheTappedClientOrTheTickedOnesBack() {
        fixture.clear();
        const several = createTemporaryObject(usersComponent, testCase,
                                              { routedPage: fixture.workspacePage(), model: fixture.usersPage("pickSeveral") });
        waitForRendering(several);
        verify(!findChild(several, "membersTabBar"), "a picker of several has no tabs");
        const confirm = findChild(several, "confirmSelectionButton");
        compare(confirm.text, "Confirm (3)");
        verify(confirm.enabled);
        mouseClick(confirm);
        compare(fixture.done, ["confirmed c1,c2,c3"]);
        // Its rows would take the tap below too.
        several.visible = false;

        fixture.clear();
        const one = createTemporaryObject(usersComponent, testCase,
                                          { routedPage: fixture.workspacePage(), model: fixture.usersPage("pickOne") });
        waitForRendering(one);
        verify(findChild(one, "membersTabBar"), "a coach's picker of one keeps the tabs");
        const rows = findChild(one, "listRows");
        tryCompare(rows, "count", 3);
        waitForRendering(one);
        const first = rows.itemAtIndex(0);
        verify(first);
        mouseClick(first, 200, first.height / 2);
        compare(fixture.done, ["picked c1"]);
    }

    function test_aChosenTabIsTheOneThePageShows() {
        fixture.clear();
        const page = createTemporaryObject(usersComponent, testCase,
                                           { routedPage: fixture.workspacePage(), model: fixture.usersPage("workspace") });
        waitForRendering(page);
        mouseClick(findChild(page, "membersTab2"));
        compare(page.model.currentTab, 2, "the page's model hears of the tab, which loads it again");
        compare(findChild(page, "membersPages").currentIndex, 2);
        mouseClick(findChild(page, "membersTab0"));
        compare(page.model.currentTab, 0);
    }

    function test_theSearchBarReportsLowerCaseAndTheListIgnoresTheSameTextAgain() {
        const bar = createTemporaryObject(searchComponent, testCase, { hintText: "Search clients" });
        searchSpy.target = bar;
        searchSpy.clear();
        const field = findChild(bar, "listSearch");
        compare(field.placeholderText, "Search clients");
        field.text = "AnNa";
        compare(searchSpy.signalArguments[searchSpy.count - 1][0], "anna");
        const before = searchSpy.count;
        field.cursorPosition = 1;
        verify(searchSpy.count > before, "a caret move reports again");
        compare(searchSpy.signalArguments[searchSpy.count - 1][0], "anna");

        fixture.clear();
        const view = createTemporaryObject(listComponent, testCase, { model: fixture.searchedList() });
        waitForRendering(view);
        const listField = findChild(view, "listSearch");
        listField.text = "Cleo";
        listField.cursorPosition = 2;
        listField.cursorPosition = 0;
        tryCompare(fixture, "done", ["search cleo"]);
        wait(120);
        compare(fixture.done, ["search cleo"], "the same text again searches nothing");
    }

    function test_theInviteFormSendsOnlyValidInputAndTheMailBoxAsTicked() {
        fixture.clear();
        const dialog = createTemporaryObject(createMemberComponent, testCase, { model: fixture.createMemberDialog() });
        waitForRendering(dialog);
        const invite = findChild(dialog, "createMemberInvite");
        dialog.model.email = "anna@";
        dialog.model.name = "Anna";
        mouseClick(invite);
        compare(fixture.done, [], "an address without a domain is not sent");
        verify(dialog.model.emailError.length > 0);

        dialog.model.email = "anna@example.com";
        mouseClick(findChild(dialog, "sendEmailOption"));
        verify(!dialog.model.sendEmail, "a tap on the option clears the box");
        mouseClick(invite);
        compare(fixture.done, ["invite anna@example.com Anna no mail"]);
    }

    function test_theInviteLinkShowsAsPlainTextAndCopyingTwiceKeepsTheMark() {
        fixture.clear();
        const dialog = createTemporaryObject(inviteResultComponent, testCase, { model: fixture.inviteResult() });
        waitForRendering(dialog);
        const link = findChild(dialog, "inviteLink");
        compare(link.textFormat, Text.PlainText);
        verify(link.text.indexOf("<b>bold</b>") >= 0, "markup in the link is shown as typed");
        const icon = findChild(dialog, "copyInviteLinkIcon");
        compare(icon.name, "content_copy");
        mouseClick(findChild(dialog, "copyInviteLink"));
        mouseClick(findChild(dialog, "copyInviteLink"));
        compare(icon.name, "check");
        compare(fixture.done.length, 2);
        compare(fixture.done[0], fixture.done[1]);
        verify(findChild(dialog, "inviteSuccessViewClient").visible, "the client's id came back");
    }
}
