import QtQuick
import QtQuick.Controls
import QtTest
import Movara.Shared
import Movara.Testing

TestCase {
    id: testCase
    name: "AppBar"
    when: windowShown
    visible: true
    width: 1000
    height: 200

    KitFixture { id: kit }

    Component {
        id: barComponent
        ResponsiveAppBar {
            width: testCase.width
            title: "Progress"
            isHome: true
            actions: [ToolButton { objectName: "pageAction"; text: "+" }]
        }
    }

    function initTestCase() {
        kit.installAppBar();
    }

    function test_smallAndLargeForms_data() {
        return [{ tag: "991", width: 991, large: false }, { tag: "992", width: 992, large: true }];
    }

    // The form of the other width is not made at all, and a resize across the breakpoint makes the one it
    // then shows.
    function test_smallAndLargeForms(data) {
        const bar = createTemporaryObject(barComponent, testCase, { windowWidth: data.width });
        const formsAre = (large) => {
            const largeBar = findChild(bar, "largeTabBar");
            compare(largeBar !== null && largeBar.visible, large, "the large tab bar");
            // A form let go of goes once the event loop comes round.
            tryVerify(() => (findChild(bar, "largeTabBar") === null) === !large, 1000, "the large tab bar made only while shown");
            compare(findChild(bar, "smallAppBar").visible, !large);
            const branding = findChild(bar, "appBarBranding");
            compare(branding !== null && branding.visible, !large, "the home page's branding as title");
            tryVerify(() => (findChild(bar, "appBarBranding") === null) === large, 1000, "the small bar's branding made only while shown");
            compare(findChild(bar, "pageAction").visible, !large, "the page's actions go with the large bar");
        };
        formsAre(data.large);
        bar.windowWidth = data.large ? 991 : 992;
        formsAre(!data.large);
    }

    function test_tabsSelectAndTheBrandingGoesHome() {
        const bar = createTemporaryObject(barComponent, testCase, { windowWidth: 1200 });
        const search = findChild(bar, "largeTab2");
        compare(search.text, "Search");
        mouseClick(search);
        compare(AppBarState.activeTab, 2);
        verify(search.active);
        verify(!findChild(bar, "largeTab0").active);

        mouseClick(findChild(bar, "largeTabBarBranding"), 5, 5);
        compare(AppBarState.activeTab, 0);
    }

    function test_theDashboardIsForCoachesOnly() {
        const bar = createTemporaryObject(barComponent, testCase, { windowWidth: 1200 });
        const dashboard = findChild(bar, "largeTabBarDashboard");
        verify(!dashboard.visible);
        kit.setCoach(true);
        verify(dashboard.visible);
        mouseClick(dashboard);
        compare(kit.done, ["dashboard"]);
        kit.setCoach(false);
    }

    function test_withoutLogoTheIconAndTheThemesName() {
        const branding = createTemporaryObject(brandingComponent, testCase);
        verify(!AppBarState.hasLogo);
        compare(findChild(branding, "appBarName").text, AppBarState.displayName);
        const icon = findChild(branding, "appBarIcon");
        verify(icon.visible);
        // The shipped icon is a large picture: it is read at the bar's size, not at its own.
        tryCompare(icon, "status", Image.Ready);
        verify(icon.implicitWidth > 0 && icon.implicitWidth <= 35 * Screen.devicePixelRatio, "read " + icon.implicitWidth + " wide");
    }

    Component {
        id: brandingComponent
        AppBarBranding { width: 300; height: 56 }
    }
}
