import QtQuick
import QtTest
import Movara.Shared
import Movara.Router
import Movara.Testing

// The view of a navigator makes each page with the properties the page was built with, before it sizes the
// page, and lets go of the pages that leave.
TestCase {
    id: testCase
    name: "AutoRouterView"
    when: windowShown
    visible: true
    width: 800
    height: 600

    DialogStack { id: stack }
    EvolutionPagesFixture { id: pages; stack: stack; standInPage: Qt.resolvedUrl("PageTellingItsWidth.qml") }
    Component {
        id: viewComponent
        AutoRouterView { width: testCase.width; height: testCase.height }
    }

    function init() {
        pages.clear();
    }

    function test_aPageHasItsPropertiesBeforeItsSize() {
        const view = createTemporaryObject(viewComponent, testCase, { router: pages.navigator() });
        const host = view.currentItem;
        compare(host.objectName, "page_HostRoute");
        compare(host.width, testCase.width);
        compare(host.widthWithItsName, host.width, "the page knew its route when it was given its width");
    }

    function test_aPageThatLeavesIsGone() {
        const view = createTemporaryObject(viewComponent, testCase, { router: pages.navigator() });
        pages.navigator().navigate("/content/exercises/x1");
        tryVerify(() => view.currentItem && view.currentItem.objectName === "page_PresetRoute" && !view.busy);
        compare(view.currentItem.widthWithItsName, testCase.width);
        const leaving = view.currentItem;
        pages.navigator().navigate("/");
        compare(leaving.widthWithItsName, testCase.width, "the page is not laid out anew on its way out");
        tryCompare(view, "depth", 1);
        tryVerify(() => findChild(view, "page_PresetRoute") === null, 2000, "the page that left is destroyed");
        compare(view.currentItem.objectName, "page_HostRoute");
    }
}
