import QtQuick
import Movara.Shared

// A horizontal row of pages (the routine card slider) that snaps page by page; each page takes the
// controller's fraction of the width and the first starts at the leading edge. Under right-to-left text
// it runs leftward.
ListView {
    id: root
    required property PageController controller
    property list<Component> pages

    orientation: ListView.Horizontal
    layoutDirection: Qt.locale().textDirection === Qt.RightToLeft ? Qt.RightToLeft : Qt.LeftToRight
    snapMode: ListView.SnapOneItem
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    cacheBuffer: 0
    model: root.pages.length
    currentIndex: root.controller.page
    highlightMoveDuration: Theme.sizes.pageFadeMs
    onMovementEnded: root.controller.page = root.indexAt(root.contentX + 1, 0)
    delegate: Loader {
        id: page
        required property int index
        objectName: "customPage" + page.index
        width: root.width * root.controller.viewportFraction
        height: root.height
        sourceComponent: root.pages[page.index]
    }
}
