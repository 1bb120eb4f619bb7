import QtQuick
import QtQuick.Controls
import Movara.Shared

// One figure over its centred two-line label.
Column {
    id: root
    property string figure
    property string label

    spacing: Theme.spacing.xxs
    Label {
        objectName: "figure"
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.figure
        color: Theme.text
        font: Theme.titleMedium.font
    }
    Label {
        objectName: "figureLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.label
        color: Theme.textAlpha
        font: Theme.bodySmall.font
        horizontalAlignment: Text.AlignHCenter
    }
}
