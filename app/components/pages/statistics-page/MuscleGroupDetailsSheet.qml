import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.StatisticsPage as Statistics

// The details of the tapped muscle group in a sheet over the page: per kind with exercises its sets of the
// time frame and the exercises behind them, or that the group was not trained. It opens at 70 % of the
// window's height and can be dragged by its handle between 10 % and 80 %; it shows nothing once the
// selection is gone.
KitPopup {
    id: root
    required property Statistics.MuscleGroupHeatMapViewModel model
    property real heightFraction: 0.7

    objectName: "muscleGroupDetailsSheet"
    parent: Overlay.overlay
    modal: true
    padding: 0
    width: parent ? parent.width : 400
    height: parent ? parent.height * root.heightFraction : 400
    x: 0
    y: parent ? parent.height - root.height : 0
    onAboutToShow: root.heightFraction = 0.7

    background: CardShape {
        color: Theme.background10
        corners: ({ topLeft: 20, topRight: 20, bottomLeft: 0, bottomRight: 0 })
    }

    Flickable {
        anchors.fill: parent
        contentHeight: content.implicitHeight
        clip: true

        Column {
            id: content
            objectName: "muscleGroupDetails"
            visible: root.model.hasSelection
            x: 8
            width: parent.width - 16

            Item {
                width: content.width
                height: 21
                Rectangle {
                    objectName: "sheetHandle"
                    anchors.centerIn: parent
                    width: 40
                    height: 5
                    radius: 10
                    color: Theme.mutedText
                }
                DragHandler {
                    target: null
                    xAxis.enabled: false
                    property real startFraction: 0.7
                    onActiveChanged: if (active) startFraction = root.heightFraction
                    onTranslationChanged: root.heightFraction = Math.max(0.1, Math.min(0.8,
                        startFraction - translation.y / Math.max(1, root.parent.height)))
                }
            }

            Row {
                x: 8
                width: content.width - 16
                spacing: 16
                AnatomyDetailView {
                    objectName: "sheetCloseUp"
                    width: 40
                    height: 40
                    cardWidth: 40
                    cardHeight: 40
                    imageOnly: true
                    wrap: true
                    primaryMuscleGroups: root.model.hasSelection ? [root.model.selectedMuscleGroup] : []
                }
                Text {
                    objectName: "muscleGroupName"
                    width: parent.width - 56
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.model.selectedMuscleGroupName
                    font: Theme.displayMedium.font
                    color: Theme.text
                    wrapMode: Text.Wrap
                }
            }

            Repeater {
                objectName: "sheetBlocks"
                model: root.model.sheetBlocks
                delegate: Column {
                    id: block
                    required property var modelData
                    objectName: "sheetBlock_" + block.modelData.kind
                    width: content.width
                    topPadding: 16
                    spacing: 8
                    Text {
                        objectName: "sheetBlockText"
                        x: 8
                        width: block.width - 16
                        text: block.modelData.text
                        wrapMode: Text.Wrap
                        font: Theme.bodyMedium.font
                        color: Theme.text
                    }
                    Repeater {
                        model: block.modelData.rows
                        delegate: Statistics.PresetStatisticsListItem {
                            width: block.width
                            rows: block.modelData.rows
                        }
                    }
                }
            }

            Text {
                objectName: "notTrained"
                visible: root.model.notTrainedText !== ""
                topPadding: 16
                x: 8
                width: content.width - 16
                text: root.model.notTrainedText
                wrapMode: Text.Wrap
                font: Theme.bodyMedium.font
                color: Theme.text
            }

            Item { width: 1; height: 20 }
        }
    }
}
