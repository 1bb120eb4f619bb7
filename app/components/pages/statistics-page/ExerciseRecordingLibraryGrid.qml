import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.StatisticsPage

// The library's scrolling grid of recorded sets. Only the cards in view and a screen's worth around them are
// made, so a library of a thousand sets opens as quickly as one of ten. The next page is asked for near the
// end; below the cards a page being fetched shows its progress, a failed fetch its error with a retry.
Item {
    id: root
    required property ExerciseRecordingLibraryPageViewModel library
    readonly property ExerciseRecordingGridViewModel model: root.library.grid
    readonly property int columns: Math.max(1, root.model.columns)
    readonly property real gap: 8
    // Each cell holds its card and the gap to its right and below; the column of cards is at most 1,400
    // pixels wide with a margin of one gap on either side.
    readonly property real cell: Math.floor((Math.min(root.width, 1400) - root.gap) / root.columns)

    objectName: "exerciseRecordingGridView"

    Binding {
        target: root.model
        property: "screenWidth"
        value: root.Window.window ? root.Window.window.width : root.width
    }

    Loader {
        anchors.centerIn: parent
        active: !root.model.ready
        sourceComponent: BusyIndicator { running: true }
    }

    // The cards are handed over here rather than bound: a new list resets the view, and the place read
    // is kept so that a new page or the rebuild after the set's page closes leaves the reader where they were.
    Connections {
        target: root.model
        function onChanged() { view.showCards() }
    }

    GridView {
        id: view
        objectName: "recordingLibraryColumn"
        visible: root.model.ready
        // One pixel to spare, so that rounding never drops a column.
        width: root.columns * root.cell + 1
        height: parent.height
        x: Math.max(0, (root.width - root.columns * root.cell + root.gap) / 2)
        clip: true
        cellWidth: root.cell
        cellHeight: root.cell
        ScrollBar.vertical: ScrollBar {}

        function showCards() {
            const kept = view.contentY - view.originY
            view.model = root.model.cards
            view.contentY = view.originY + Math.max(0, Math.min(kept, view.contentHeight - view.height))
        }
        function reportScroll() {
            root.library.onScrolled(Math.max(0, view.contentHeight - view.height), view.contentY - view.originY)
        }
        Component.onCompleted: view.showCards()
        onContentYChanged: view.reportScroll()
        onContentHeightChanged: view.reportScroll()

        header: Item { height: root.gap; width: 1 }
        delegate: ExerciseRecordingCard {
            grid: root.model
            width: root.cell - root.gap
            height: root.cell - root.gap
        }
        footer: ColumnLayout {
            width: view.width - root.gap
            spacing: 8
            // While a page loads: a progress indicator 32 pixels below the last row.
            // The progress and the error are made only while they show.
            Loader {
                active: root.model.isLoading
                visible: active
                Layout.fillWidth: true
                Layout.preferredHeight: 72
                sourceComponent: Item {
                    BusyIndicator {
                        objectName: "recordingGridLoading"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 32
                        running: true
                    }
                }
            }
            Loader {
                active: root.library.error !== ""
                visible: active
                Layout.alignment: Qt.AlignHCenter
                sourceComponent: ColumnLayout {
                    objectName: "recordingLibraryError"
                    Label {
                        Layout.alignment: Qt.AlignHCenter
                        text: root.library.error
                        color: Theme.error
                        wrapMode: Text.Wrap
                    }
                    Button {
                        objectName: "recordingLibraryRetry"
                        Layout.alignment: Qt.AlignHCenter
                        text: qsTr("Retry")
                        onClicked: root.library.retry()
                    }
                }
            }
            Item { Layout.preferredHeight: root.gap }
        }
    }
}
