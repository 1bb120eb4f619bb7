import QtQuick
import QtTest
import Movara.Shared
import Movara.Testing

TestCase {
    id: testCase
    name: "FadingPageView"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Component { id: first; Rectangle { objectName: "first" } }
    Component { id: second; Rectangle { objectName: "second" } }
    Component { id: third; Rectangle { objectName: "third" } }
    Component {
        id: viewComponent
        FadingPageView {
            anchors.fill: parent
            controller: FadingPaveViewController {}
            pages: [first, second, third]
        }
    }
    Component {
        id: responsiveComponent
        InteractionTypeResponsiveWidget {
            touchChild: Component { Item { objectName: "touch" } }
            pointerChild: Component { Item { objectName: "pointer" } }
        }
    }

    function cleanup() {
        AnimationClock.thaw();
    }

    function test_crossFadesToThePageTheControllerNames() {
        AnimationClock.freeze();
        const view = createTemporaryObject(viewComponent, testCase);
        const page = index => findChild(view, "fadingPage" + index);
        compare(page(0).opacity, 1);
        compare(page(2).item, null);

        view.controller.jumpToPage(2);
        compare(view.controller.currentPage, 2);
        AnimationClock.advanceBy(150);
        verify(page(0).opacity > 0 && page(0).opacity < 1, "the old page fades out");
        verify(page(2).opacity > 0 && page(2).opacity < 1, "while the new one fades in");
        compare(page(2).item.objectName, "third");
        AnimationClock.advanceBy(200);
        compare(page(0).opacity, 0);
        compare(page(0).item, null);
        compare(page(2).opacity, 1);

        view.controller.previousPage();
        view.controller.nextPage();
        view.controller.nextPage();
        compare(view.controller.currentPage, 3, "the controller keeps what it is told");
        compare(view.shownIndex, 2, "the view shows the last page that exists");
    }

    function test_showsThePointerVariantOnTheDesktop() {
        const widget = createTemporaryObject(responsiveComponent, testCase);
        compare(widget.item.objectName, "pointer");
    }
}
