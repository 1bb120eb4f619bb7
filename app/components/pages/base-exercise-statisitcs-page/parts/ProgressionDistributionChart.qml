import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.BaseExerciseStatisitcsPage

// How the completed sets spread over the preset's progressions: the ring of shares and its legend.
MyCard {
    id: root
    required property ProgressionDistributionModel model

    objectName: "progressionDistribution"
    margin: 8
    implicitHeight: column.implicitHeight + 48

    ColumnLayout {
        id: column
        x: 24
        y: 16
        width: root.width - 48
        spacing: 8
        Text { text: root.model.title; font: Theme.titleMedium.font; color: Theme.text }
        Text { objectName: "distributionExplanation"; text: root.model.explanation; font: Theme.bodySmall.font; color: Theme.mutedText }
        ProgressionRing {
            objectName: "progressionRing"
            Layout.fillWidth: true
            Layout.preferredHeight: 250
            sections: root.model.sections
        }
        Repeater {
            model: root.model.sections
            delegate: RowLayout {
                required property var modelData
                objectName: "distributionLegendRow"
                Layout.fillWidth: true
                spacing: 8
                Rectangle { width: 12; height: 12; color: modelData.color }
                Text { Layout.fillWidth: true; text: modelData.name; font: Theme.bodyMedium.font; color: Theme.text; elide: Text.ElideRight }
                Text { objectName: "distributionCount"; text: modelData.countText; font: Theme.bodyMedium.font; color: Theme.text }
            }
        }
    }
}
