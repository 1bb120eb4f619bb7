import QtQuick
import Movara.Shared

// The pager of the workout page (horizontal) and of the warm-up preview (vertical): one page at a time,
// snapping, draggable with the mouse as well as by touch. Narrower pages sit centred unless padEnds is off.
ListView {
    id: root
    // Pages follow a mouse drag too (other lists scroll only by the wheel and by touch).
    property bool dragsWithMouse: true
    required property PageController controller
    property list<Component> pages
    property bool padEnds: true
    // Physics other than the default are not offered by the desktop's lists; interactive turns dragging off.
    property bool physicsEnabled: true

    signal pageChanged(int index)

    orientation: ListView.Horizontal
    snapMode: ListView.SnapOneItem
    highlightRangeMode: ListView.StrictlyEnforceRange
    readonly property real pageExtent: (root.orientation === ListView.Horizontal ? root.width : root.height)
                                       * root.controller.viewportFraction
    readonly property real endPadding: root.padEnds ? ((root.orientation === ListView.Horizontal ? root.width : root.height)
                                                    - root.pageExtent) / 2 : 0
    preferredHighlightBegin: root.endPadding
    preferredHighlightEnd: root.endPadding + root.pageExtent
    highlightMoveDuration: Theme.sizes.pageFadeMs
    interactive: root.physicsEnabled
    clip: true
    model: root.pages.length
    currentIndex: root.controller.page
    onCurrentIndexChanged: {
        if (root.currentIndex < 0)
            return;
        if (root.controller.page !== root.currentIndex)
            root.controller.page = root.currentIndex;
        root.pageChanged(root.currentIndex);
    }
    delegate: Loader {
        id: page
        required property int index
        objectName: "myPage" + page.index
        width: root.orientation === ListView.Horizontal ? root.pageExtent : root.width
        height: root.orientation === ListView.Horizontal ? root.height : root.pageExtent
        sourceComponent: root.pages[page.index]
    }
}
