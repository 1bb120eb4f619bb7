import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.PrescriptionEditor

// The per-set values of a prescription: a row per set under headers that choose the metrics of all sets,
// and the actions that add a set or take the last one away. Empty without sets.
Column {
    id: root
    objectName: "setSpecificTable"
    required property PrescriptionFormViewModel form
    readonly property real setColumnWidth: 36

    visible: root.form.rows.count > 0
    spacing: Theme.spacing.xs

    RowLayout {
        width: root.width
        spacing: Theme.spacing.xs
        Text {
            Layout.preferredWidth: root.setColumnWidth
            text: Texts.coaching.prescriptionEditor.table.set
            color: Theme.text
            font: Theme.labelLarge.font
        }
        Text {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: Texts.coaching.prescriptionEditor.table.rest
            color: Theme.text
            font: Theme.labelLarge.font
        }
        Repeater {
            model: [
                { key: "repRangeHeader", title: Texts.coaching.prescriptionEditor.table.repRange, label: root.form.tableRepRangeMetricLabel },
                { key: "intensityHeader", title: Texts.coaching.prescriptionEditor.table.intensity, label: root.form.tableIntensityMetricLabel }
            ]
            delegate: Column {
                id: header
                required property var modelData
                required property int index
                objectName: modelData.key
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Text { text: header.modelData.title; color: Theme.text; font.bold: true; font.pixelSize: Theme.labelLarge.font.pixelSize }
                Row {
                    spacing: Theme.spacing.xxs
                    Text {
                        objectName: "metricLabel"
                        text: header.modelData.label
                        color: header.modelData.label === Texts.coaching.prescriptionEditor.table.selectMetric ? Theme.hintText : Theme.text
                        font: Theme.bodySmall.font
                    }
                    MaterialIcon { name: "arrow_drop_down"; size: Theme.sizes.iconSmall; color: Theme.textAlpha }
                }
                TapHandler { onTapped: header.index === 0 ? repRangeDialog.open() : intensityDialog.open() }
            }
        }
    }

    Repeater {
        model: root.form.rows
        delegate: SetSpecificTableRow {
            width: root.width
            rows: root.form.rows
            setColumnWidth: root.setColumnWidth
        }
    }

    Row {
        anchors.right: parent.right
        spacing: Theme.spacing.xs
        ToolButton {
            objectName: "removeSet"
            visible: root.form.rows.count > 1
            ToolTip.text: Texts.coaching.prescriptionEditor.table.removeSet
            ToolTip.visible: hovered
            contentItem: MaterialIcon { name: "remove_circle_outline"; size: Theme.sizes.iconMedium; color: Theme.text }
            onClicked: root.form.removeSetRow()
        }
        ToolButton {
            objectName: "addSet"
            ToolTip.text: Texts.coaching.prescriptionEditor.table.addSet
            ToolTip.visible: hovered
            contentItem: MaterialIcon { name: "add_circle_outline"; size: Theme.sizes.iconMedium; color: Theme.text }
            onClicked: root.form.addSetRow()
        }
    }

    MetricChoiceDialog {
        id: repRangeDialog
        objectName: "repRangeMetricDialog"
        title: Texts.coaching.prescriptionEditor.table.selectRepRangeMetric
        labels: root.form.repRangeMetricLabels
        onChosen: index => root.form.chooseTableRepRangeMetric(index)
    }
    MetricChoiceDialog {
        id: intensityDialog
        objectName: "intensityMetricDialog"
        title: Texts.coaching.prescriptionEditor.table.selectIntensityMetric
        labels: root.form.intensityMetricLabels
        onChosen: index => root.form.chooseTableIntensityMetric(index)
    }
}
