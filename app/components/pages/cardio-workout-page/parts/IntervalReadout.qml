import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// One figure of the interval card with its label; off target it turns to the error colour with a warning.
Column {
    id: root
    required property string value
    required property string label
    property bool warning: false

    spacing: Theme.spacing.xxs

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.spacing.xs
        MaterialIcon {
            objectName: "warningIcon"
            visible: root.warning
            anchors.verticalCenter: parent.verticalCenter
            name: "warning"
            color: Theme.error
        }
        Label {
            objectName: "readoutValue"
            text: root.value
            font.pixelSize: 36
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            color: root.warning ? Theme.error : Theme.text
        }
    }
    Label {
        objectName: "readoutLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.label
        font: Theme.labelMedium.font
        color: root.warning ? Theme.error : Theme.mutedText
    }
}
