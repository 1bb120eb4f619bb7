import QtQuick
import QtQuick.Layouts
import Movara.Shared

// One logged set: its badge, then equal columns of repetitions, rest, weight, band and video, and under
// them the level the set was done with when that is another one. A tap opens the set's note page.
Item {
    id: root
    required property summarySetRowLook row

    signal tapped()

    implicitHeight: content.implicitHeight + 8

    Column {
        id: content
        width: root.width
        y: 4
        spacing: 2

        RowLayout {
            width: parent.width
            spacing: 8

            SummarySetIndexBadge {
                label: root.row.indexLabel
                completed: root.row.completed
            }
            SummaryColumn { objectName: "repsColumn"; text: root.row.reps }
            SummaryColumn { objectName: "restColumn"; visible: root.row.rest !== ""; text: root.row.rest }
            SummaryColumn { objectName: "weightColumn"; visible: root.row.weight !== ""; text: root.row.weight }
            Item {
                visible: root.row.hasBand
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: 16
                Rectangle {
                    objectName: "bandDot"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    radius: 8
                    color: root.row.bandColor
                    border.color: "white"
                    border.width: 2
                }
            }
            SummaryCameraIndicator {
                visible: root.row.videoSlot
                row: root.row
            }
        }
        Text {
            objectName: "progressionName"
            visible: root.row.progressionName !== ""
            x: 38
            text: root.row.progressionName
            font.pixelSize: 12
            color: Theme.textAlpha
        }
    }

    TapHandler { onTapped: root.tapped() }

    component SummaryColumn: Text {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideLeft
        font: Theme.bodyMedium.font
        color: Theme.text
    }
}
