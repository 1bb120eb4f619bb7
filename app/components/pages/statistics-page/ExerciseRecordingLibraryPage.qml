import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.StatisticsPage

// The recording library: every recorded set as a card of one scrolling grid under the page's title.
Page {
    id: root
    required property ExerciseRecordingLibraryPageViewModel model

    objectName: "exerciseRecordingLibraryPage"
    title: root.model.title
    background: Rectangle { color: Theme.background00 }

    // The bar is made of plain items, the back arrow an icon with its own hover circle: a tool button's
    // ripple and states cost more than the rest of the bar, on a page that opens over a large grid.
    header: Rectangle {
        implicitHeight: 56
        color: Theme.appBarBackground
        Rectangle {
            id: back
            objectName: "recordingLibraryBack"
            x: 4
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            radius: 24
            color: hover.hovered ? Qt.rgba(Theme.appBarForeground.r, Theme.appBarForeground.g, Theme.appBarForeground.b, 0.12) : "transparent"
            MaterialIcon { anchors.centerIn: parent; name: "arrow_back"; color: Theme.appBarForeground }
            HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
            // Back through the navigator, which keeps its stack and the view's the same.
            TapHandler { onTapped: root.StackView.view ? root.StackView.view.router.back() : undefined }
        }
        Label {
            anchors { left: back.right; leftMargin: 4; right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            text: root.model.title
            color: Theme.appBarForeground
            font.pixelSize: 20
            elide: Text.ElideRight
        }
    }

    ExerciseRecordingLibraryGrid {
        anchors.fill: parent
        library: root.model
    }
}
