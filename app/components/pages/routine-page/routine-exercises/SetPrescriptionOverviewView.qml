import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.RoutinePage

// The collapsible table of a plain exercise whose sets are prescribed differently: a label line and one row
// per planned set; closed each time the preview opens.
Column {
    id: root
    objectName: "setPrescriptionOverview"
    required property baseExercisePreviewRules rules
    property bool open: false

    Rectangle { width: root.width; height: 1; color: Theme.background10 }
    Item {
        objectName: "overviewHeader"
        width: root.width
        height: 40
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: Texts.routine.setPrescriptionOverview
            font: Theme.labelLarge.font
            color: Theme.text
        }
        MaterialIcon {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: root.open ? "expand_less" : "expand_more"
            color: Theme.text
        }
        TapHandler { onTapped: root.open = !root.open }
    }
    Item {
        width: root.width
        height: root.open ? table.implicitHeight : 0
        clip: true
        Behavior on height { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
        Column {
            id: table
            width: parent.width
            spacing: 0
            bottomPadding: 8
            Row {
                objectName: "overviewLabels"
                width: parent.width
                Label { width: 40; text: root.rules.overviewSetsLabel; font.pixelSize: 12; color: Theme.textAlpha }
                Repeater {
                    model: root.rules.overviewLabels
                    delegate: Label {
                        required property string modelData
                        width: (table.width - 40) / Math.max(1, root.rules.overviewLabels.length)
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData
                        font.pixelSize: 12
                        color: Theme.textAlpha
                    }
                }
            }
            Repeater {
                objectName: "overviewRows"
                model: root.rules.overviewRows
                delegate: Rectangle {
                    required property var modelData
                    required property int index
                    width: table.width
                    height: 36
                    radius: 12
                    color: index % 2 === 1 ? Theme.background10 : Theme.background05
                    Label {
                        x: Theme.spacing.s
                        anchors.verticalCenter: parent.verticalCenter
                        text: String(modelData.setIndex + 1)
                        font: Theme.labelLarge.font
                        color: Theme.text
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.spacing.s
                        anchors.verticalCenter: parent.verticalCenter
                        Repeater {
                            model: modelData.cells
                            delegate: Label {
                                required property string modelData
                                width: 80
                                horizontalAlignment: Text.AlignRight
                                text: modelData
                                font.pixelSize: 13
                                color: Theme.textAlpha
                            }
                        }
                    }
                }
            }
        }
    }
}
