import QtQuick
import Movara.Shared

// The colour key of the heat map's four kinds, centred in a wrapping row.
Item {
    id: root
    required property var labels
    readonly property var colors: [Theme.secondaryAccent, Qt.alpha(Theme.secondaryAccent, 0.6), Theme.primaryAccent,
                                   Qt.alpha(Theme.primaryAccent, 0.6)]

    objectName: "heatMapLegend"
    implicitHeight: flow.implicitHeight

    Flow {
        id: flow
        // The lines stand as one block, centred by the widest of them.
        x: 16 + Math.max(0, (root.width - 32 - flow.usedWidth) / 2)
        width: root.width - 32
        spacing: 8
        readonly property real usedWidth: {
            let widest = 0
            for (let i = 0; i < repeater.count; ++i) {
                const item = repeater.itemAt(i)
                if (item)
                    widest = Math.max(widest, item.x + item.width)
            }
            return widest
        }
        Repeater {
            id: repeater
            model: root.labels
            delegate: Row {
                id: item
                required property string modelData
                required property int index
                spacing: 8
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 8
                    height: 8
                    radius: 4
                    color: root.colors[item.index]
                }
                Text {
                    text: item.modelData
                    font: Theme.bodySmall.font
                    color: Theme.text
                }
            }
        }
    }
}
