import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.StatisticsPage

// Every logged exercise of the time frame, most sets first, under the frame's summary and its time-frame
// choice, which changes the frame of the whole statistics tab.
Rectangle {
    id: root
    required property AllLoggedExercisesViewModel model

    objectName: "allLoggedExercisesPage"
    color: Theme.background00

    ToolBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        Material.background: Theme.appBarBackground
        Material.foreground: Theme.appBarForeground
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "allLoggedExercisesBack"
                contentItem: MaterialIcon { name: "arrow_back"; size: Theme.sizes.iconMedium; color: Theme.appBarForeground }
                onClicked: root.StackView.view.router.back()
            }
            Text {
                Layout.fillWidth: true
                text: root.model.title
                font: Theme.appBarTitle.font
                color: Theme.appBarForeground
                elide: Text.ElideRight
            }
        }
    }

    ResponsiveContainer {
        id: container
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        ListView {
            id: list
            objectName: "allLoggedExercisesList"
            height: container.height
            clip: true
            spacing: 8
            model: root.model.rows
            header: RowLayout {
                width: list.width - 32
                x: 16
                height: Math.max(summary.implicitHeight, frames.implicitHeight) + 16
                Text {
                    id: summary
                    objectName: "allLoggedExercisesSummary"
                    Layout.fillWidth: true
                    text: root.model.summaryText
                    wrapMode: Text.Wrap
                    font: Theme.bodyMedium.font
                    color: Theme.text
                }
                TimeFrameDropdown {
                    id: frames
                    objectName: "allLoggedExercisesTimeFrame"
                    Layout.preferredWidth: 150
                    Layout.margins: 8
                    options: root.model.timeFrameLabels
                    selectedIndex: root.model.selectedTimeFrameIndex
                    onChosen: index => root.model.chooseTimeFrame(index)
                }
            }
            delegate: PresetStatisticsListItem {
                x: 8
                width: list.width - 16
                rows: root.model.rows
            }
        }
    }
}
