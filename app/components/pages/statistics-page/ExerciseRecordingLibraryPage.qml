import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.StatisticsPage

// The recording library: every recorded set as a card of one scrolling grid under the page's title.
Page {
    id: root
    required property ExerciseRecordingLibraryPageViewModel model

    objectName: "exerciseRecordingLibraryPage"
    title: root.model.title
    background: Rectangle { color: Theme.background00 }

    header: ToolBar {
        Material.background: Theme.appBarBackground
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "recordingLibraryBack"
                contentItem: MaterialIcon { name: "arrow_back"; color: Theme.appBarForeground }
                onClicked: root.StackView.view ? root.StackView.view.pop() : undefined
            }
            Label {
                Layout.fillWidth: true
                text: root.model.title
                color: Theme.appBarForeground
                font.pixelSize: 20
                elide: Text.ElideRight
            }
        }
    }

    ExerciseRecordingLibraryGrid {
        anchors.fill: parent
        library: root.model
    }
}
