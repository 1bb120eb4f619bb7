import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared

// A simple dialog of metric choices; choosing one closes it and reports its position.
KitPopup {
    id: root
    required property string title
    required property var labels

    signal chosen(int index)

    modal: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(Theme.sizes.dialogWidth, (parent ? parent.width : 400) - 2 * Theme.spacing.l)
    padding: Theme.spacing.m
    background: Rectangle { color: Theme.background05; radius: Theme.shapes.dialog }

    Column {
        width: parent.width
        spacing: Theme.spacing.xs
        Text { text: root.title; color: Theme.text; font: Theme.titleMedium.font; bottomPadding: Theme.spacing.s }
        Repeater {
            model: root.labels
            delegate: ItemDelegate {
                required property int index
                required property string modelData
                objectName: "metricOption_" + index
                width: parent.width
                text: modelData
                onClicked: {
                    root.close()
                    root.chosen(index)
                }
            }
        }
    }
}
