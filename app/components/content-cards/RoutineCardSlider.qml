import QtQuick
import Movara.Shared
import Movara.ContentCards

// Pages a list of routines sideways, two cards to a page column; each column takes the fraction of the
// width that the width allows, so the next one shows at the edge.
Item {
    id: root
    // routineRecord values in their order.
    property var routines: []

    readonly property var columns: ContentCards.sliderColumns(root.routines.length)
    readonly property PageController controller: pageController

    implicitWidth: 800
    implicitHeight: 310

    PageController {
        id: pageController
        viewportFraction: ContentCards.sliderViewportFraction(root.width)
    }

    ListView {
        id: pages
        objectName: "sliderPages"
        anchors.fill: parent
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: root.columns
        currentIndex: pageController.page
        highlightMoveDuration: Theme.sizes.pageFadeMs
        onMovementEnded: pageController.page = pages.indexAt(pages.contentX + 1, 0)
        delegate: Column {
            id: column
            required property var modelData
            required property int index
            objectName: "sliderColumn" + column.index
            readonly property bool isLast: column.index === root.columns.length - 1
            width: root.width * pageController.viewportFraction
            topPadding: 8
            leftPadding: 8
            rightPadding: column.isLast ? 8 : 0
            spacing: 8
            Repeater {
                model: column.modelData
                delegate: RoutinePreviewItemHorizontal {
                    required property var modelData
                    width: column.width - column.leftPadding - column.rightPadding
                    routine: root.routines[modelData]
                    isCoachView: false
                    isSlider: true
                }
            }
        }
    }
}
