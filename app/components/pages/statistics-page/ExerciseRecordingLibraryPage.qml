import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.StatisticsPage

// The recording library: every recorded set as a grid in one scrolling column; the next page of recordings
// is fetched near the end, and a failed fetch shows its error with a retry.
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

    Flickable {
        id: column
        objectName: "recordingLibraryColumn"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.implicitHeight
        clip: true
        ScrollBar.vertical: ScrollBar {}
        onContentYChanged: root.model.onScrolled(Math.max(0, contentHeight - height), contentY)
        onContentHeightChanged: root.model.onScrolled(Math.max(0, contentHeight - height), contentY)

        ColumnLayout {
            id: content
            width: Math.min(column.width, 1400)
            x: (column.width - width) / 2
            spacing: 8
            ExerciseRecordingGridView {
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                model: root.model.grid
                padded: true
            }
            ColumnLayout {
                objectName: "recordingLibraryError"
                visible: root.model.error !== ""
                Layout.alignment: Qt.AlignHCenter
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: root.model.error
                    color: Theme.error
                    wrapMode: Text.Wrap
                }
                Button {
                    objectName: "recordingLibraryRetry"
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr("Retry")
                    onClicked: root.model.retry()
                }
            }
        }
    }
}
