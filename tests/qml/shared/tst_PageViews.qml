import QtQuick
import QtTest
import Movara.Shared

TestCase {
    id: testCase
    name: "PageViews"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Component { id: red; Rectangle { color: "red" } }
    Component { id: green; Rectangle { color: "green" } }
    Component { id: blue; Rectangle { color: "blue" } }

    Component {
        id: pagerComponent
        MyPageView {
            anchors.fill: parent
            controller: PageController {}
            pages: [red, green, blue]
        }
    }
    Component {
        id: sliderComponent
        CustomPageView {
            anchors.fill: parent
            controller: PageController { viewportFraction: 0.8 }
            pages: [red, green, blue]
        }
    }
    Component {
        id: headerComponent
        ExpandingHeaderScrollView {
            anchors.fill: parent
            windowWidth: 400
            title: "Strength block"
            header: Rectangle { color: "teal" }
            actions: [Text { objectName: "plainAction"; text: "plain" }]
            expandedActions: [Text { objectName: "expandedAction"; text: "expanded" }]
            Rectangle { width: 400; height: 1200; color: "beige" }
        }
    }

    function test_pagesDragWithTheMouse() {
        const pager = createTemporaryObject(pagerComponent, testCase);
        const changes = [];
        pager.pageChanged.connect(index => changes.push(index));
        compare(pager.currentIndex, 0);
        mouseDrag(pager, 300, 150, -250, 0);
        tryCompare(pager, "currentIndex", 1);
        compare(pager.controller.page, 1);
        compare(changes, [1]);
    }

    function test_theSliderStartsAtTheLeadingEdgeWithFractionalPages() {
        const slider = createTemporaryObject(sliderComponent, testCase);
        const first = findChild(slider, "customPage0");
        compare(first.width, 320);
        compare(first.x, 0, "no padding at the ends");
        compare(slider.layoutDirection, Qt.application.layoutDirection);
    }

    function test_theTitleAndTheBarAppearOnceTheHeaderIsGone() {
        const view = createTemporaryObject(headerComponent, testCase);
        // 400 wide at 16:9: a header 225 high; the title shows past 169.
        compare(view.geometry.effectiveExpandedHeight, 225);
        const title = findChild(view, "expandingHeaderTitle");
        verify(!title.visible);
        verify(findChild(view, "expandedAction").visible, "expanded: the expanded actions");
        verify(!findChild(view, "plainAction").visible);

        view.flickable.contentY = 170;
        verify(title.visible);
        compare(findChild(view, "expandingHeaderBar").color, Theme.background10);
        verify(findChild(view, "plainAction").visible, "collapsed: the plain actions");
    }
}
