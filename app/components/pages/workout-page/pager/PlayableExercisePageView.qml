import QtQuick
import QtQuick.Controls
import Movara.WorkoutPage

// The page view of the exercise pager: one page per entry of the workout's page list, a whole page at a
// time. Each page is keyed by its exercise, so it keeps its state when pages before it come or go.
ListView {
    id: root
    required property PlayerPagesModel pages
    /// The wide form: pages without the scroll space kept free for the floating controls.
    property bool isHorizontal: false
    /// The page shown changed, by hand or by a move.
    signal pageShown(int page)

    /// Moves to the page, animated over the duration; 0 jumps. A page outside the list is clamped.
    function moveTo(page, durationMs) {
        const target = root.pages.clampedPage(page)
        if (target < 0)
            return
        root.highlightMoveDuration = Math.max(durationMs, 0)
        if (durationMs <= 0)
            root.positionViewAtIndex(target, ListView.Beginning)
        root.currentIndex = target
    }

    objectName: "playablePages"
    orientation: ListView.Horizontal
    snapMode: ListView.SnapOneItem
    highlightRangeMode: ListView.StrictlyEnforceRange
    highlightMoveVelocity: -1
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    cacheBuffer: Math.max(width, 1)
    model: root.pages
    onCurrentIndexChanged: root.pageShown(root.currentIndex)

    delegate: Loader {
        id: page
        required property int index
        required property string kind
        required property string pageKey
        required property QtObject pageModel
        required property string name
        required property bool isSensorPage

        objectName: page.pageKey
        Component.onCompleted: root.pages.holdPage(page.pageModel)
        Component.onDestruction: root.pages.releasePage(page.pageModel)
        width: ListView.view.width
        height: ListView.view.height
        // While the form is recorded the sensor page is the camera page of every exercise.
        sourceComponent: page.kind === "base" ? (page.isSensorPage && (page.pageModel.videoArea === "camera"
                                                                       || page.pageModel.tavik !== null) ? tavikPage : basePage)
                       : page.kind === "warmup" ? warmupPage : emptyPage

        Component {
            id: basePage
            Flickable {
                // Under the floating controls the end of the page can still be scrolled into view.
                contentHeight: baseContent.implicitHeight + (root.isHorizontal ? 0 : 200)
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                BaseExercisePlayerNewPage {
                    id: baseContent
                    width: parent.width
                    model: page.pageModel
                }
            }
        }
        Component {
            id: tavikPage
            Flickable {
                id: tavikFlick
                contentHeight: tavikContent.implicitHeight + (root.isHorizontal ? 0 : 200)
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                BaseExercisePlayerTavikPage {
                    id: tavikContent
                    width: parent.width
                    viewportHeight: tavikFlick.height
                    model: page.pageModel
                }
            }
        }
        Component {
            id: warmupPage
            Flickable {
                contentHeight: warmupContent.implicitHeight + (root.isHorizontal ? 0 : 200)
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                WarmupExercisePlayerNew {
                    id: warmupContent
                    width: parent.width
                    model: page.pageModel
                }
            }
        }
        Component {
            id: emptyPage
            Item {}
        }
    }
}
