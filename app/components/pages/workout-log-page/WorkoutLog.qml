import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.WorkoutLogPage
import Movara.WorkoutLogSections

// The log itself, as the page frame or an embedding page shows it: the skipped-day and not-found texts,
// else the whole log, scrolling as one, in two columns from 992 pixels of its own width and in one below.
// While the workout loads, the placeholder log is laid out under a shimmer.
Item {
    id: root
    objectName: "workoutLog"
    required property WorkoutLogViewModel model

    readonly property bool wide: root.model.isWideLayout(root.width)

    Column {
        objectName: "skippedDay"
        visible: root.model.status === WorkoutLogViewModel.Skipped
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: 8
        Text {
            objectName: "skippedTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.model.skippedTitle
            font: Theme.titleLarge.font
            color: Theme.text
        }
        Text {
            objectName: "skippedText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.model.skippedText
            font: Theme.bodyMedium.font
            color: Theme.textAlpha
        }
    }

    Text {
        objectName: "notFound"
        visible: root.model.status === WorkoutLogViewModel.NotFound
        anchors.centerIn: parent
        text: root.model.notFoundText
        font: Theme.titleMedium.font
        color: Theme.text
    }

    Flickable {
        id: scroller
        objectName: "logScroller"
        readonly property bool loading: root.model.status === WorkoutLogViewModel.Loading
        visible: root.model.status === WorkoutLogViewModel.Shown || scroller.loading
        anchors.fill: parent
        contentWidth: width
        contentHeight: layout.item ? layout.item.implicitHeight : 0
        clip: true
        interactive: !scroller.loading
        ScrollBar.vertical: ScrollBar {}

        Loader {
            id: layout
            objectName: "logLayout"
            width: scroller.width
            enabled: !scroller.loading
            opacity: scroller.loading ? 0.35 : 1
            // Made once the log has its width: a log made before its container sizes it would build the
            // one-column layout first and throw it away for the two columns a moment later.
            active: root.width > 0
            sourceComponent: root.wide ? wideLayout : narrowLayout
        }

        WorkoutLogShimmer {
            objectName: "shimmer"
            width: scroller.width
            height: Math.max(scroller.height, scroller.contentHeight)
            running: scroller.loading
            visible: scroller.loading
        }
    }

    Component {
        id: wideLayout
        Item {
            objectName: "wideLayout"
            implicitHeight: Math.max(left.implicitHeight + 16, right.implicitHeight + 8)
            readonly property real columnWidth: (width - 16) / 5

            Column {
                id: left
                objectName: "leftColumn"
                // The row starts 8 below the top, and the header card has 8 more above it.
                y: 16
                width: parent.columnWidth * 2
                spacing: 12
                WorkoutLogHeaderCard { width: parent.width; model: root.model }
                WorkoutLogUploads { width: parent.width; model: root.model }
                WorkoutLogNoteField { width: parent.width; model: root.model; shown: root.model.showsNoteWide }
                WorkoutLogProgressPhotos { width: parent.width; model: root.model }
                WorkoutLogAchievementSlots { width: parent.width; model: root.model }
                WorkoutLogAnatomyView { width: parent.width; model: root.model.anatomy }
                Loader {
                    width: parent.width
                    active: root.model.downloadAll !== null && root.model.downloadAll.shown
                    sourceComponent: DownloadAllRecordingsButton { model: root.model.downloadAll }
                }
                WorkoutLogDeleteButton { width: parent.width; model: root.model }
            }
            Column {
                id: right
                objectName: "rightColumn"
                x: parent.columnWidth * 2 + 16
                y: 8
                width: parent.columnWidth * 3
                WorkoutLogSummary { width: parent.width; model: root.model }
                Item { width: 1; height: 100 }
            }
        }
    }

    Component {
        id: narrowLayout
        Column {
            objectName: "narrowLayout"
            spacing: 12
            WorkoutLogHeaderCard { width: parent.width; model: root.model }
            WorkoutLogNoteField { width: parent.width; model: root.model; shown: root.model.showsNoteNarrow }
            WorkoutLogProgressPhotos { width: parent.width; model: root.model }
            WorkoutLogUploads { width: parent.width; model: root.model }
            WorkoutLogAchievementSlots { width: parent.width; model: root.model }
            WorkoutLogAnatomyView { width: parent.width; model: root.model.anatomy }
            WorkoutLogSummary { width: parent.width; model: root.model }
            WorkoutLogDeleteButton { width: parent.width; model: root.model }
            Item { width: 1; height: 100 }
        }
    }
}
