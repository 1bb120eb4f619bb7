import QtQuick
import Movara.Shared

// Shows one of its pages at a time, the one its controller names (the nearest one that exists), and
// cross-fades from the page before: the old one fades out while the new one fades in, both centred.
Item {
    id: root
    required property FadingPaveViewController controller
    required property list<Component> pages

    readonly property int shownIndex: Math.max(0, Math.min(root.controller.currentPage, root.pages.length - 1))

    Repeater {
        model: root.pages.length
        delegate: Loader {
            id: page
            required property int index
            objectName: "fadingPage" + page.index
            anchors.centerIn: parent
            width: root.width
            height: root.height
            sourceComponent: root.pages[page.index]
            // A page that has faded out is gone, so that only the shown one takes input.
            active: page.opacity > 0
            opacity: page.index === root.shownIndex ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: Theme.sizes.pageFadeMs } }
        }
    }
}
