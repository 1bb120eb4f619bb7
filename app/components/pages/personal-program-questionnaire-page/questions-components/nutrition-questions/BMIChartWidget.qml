import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.PersonalProgramQuestionnairePage

// One body-mass index on the four-band scale: the title and the value, the coloured scale with the marker
// in the value's band colour, and the band names.
Column {
    id: root
    required property real bmi

    BMIChartModel {
        id: chart
        bmi: root.bmi
        chartWidth: band.width
    }

    Item { width: 1; height: Theme.spacing.s }
    Column {
        x: Theme.spacing.s
        width: root.width - 2 * Theme.spacing.s
        Label {
            width: parent.width
            text: Texts.questionnaire.nutrition.bmiChart.title
            color: Theme.textAlpha
            font: Theme.bodyMedium.font
        }
        Label {
            objectName: "bmiValue"
            width: parent.width
            text: chart.valueText
            color: Theme.text
            font.pixelSize: 18
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Item {
        id: band
        objectName: "bmiBand"
        width: root.width
        height: 30
        Rectangle {
            objectName: "bmiScale"
            y: 10
            width: band.width
            height: 10
            radius: 5
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: chart.scaleColors[0] }
                GradientStop { position: 1 / 3; color: chart.scaleColors[1] }
                GradientStop { position: 2 / 3; color: chart.scaleColors[2] }
                GradientStop { position: 1.0; color: chart.scaleColors[3] }
            }
        }
        Rectangle {
            objectName: "bmiMarker"
            x: chart.markerX
            width: 16
            height: 30
            radius: 8
            color: chart.markerColor
            border.width: 2
            border.color: "white"
        }
    }
    Item { width: 1; height: Theme.spacing.s }
    RowLayout {
        objectName: "bmiLabels"
        x: Theme.spacing.l
        width: root.width - 2 * Theme.spacing.l
        Repeater {
            id: labels
            model: chart.bandLabels
            delegate: Label {
                required property string modelData
                required property int index
                Layout.fillWidth: true
                text: modelData
                color: "grey"
                font.pixelSize: 12
                horizontalAlignment: index === 0 ? Text.AlignLeft
                                     : index === labels.count - 1 ? Text.AlignRight : Text.AlignHCenter
            }
        }
    }
    Item { width: 1; height: Theme.spacing.s }
}
