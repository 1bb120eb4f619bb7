import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A spinning busy symbol, with the message and subtitle under it when given.
Column {
    id: root
    required property string message
    required property string subtitle

    // Texts keep the dialog as narrow as they are, up to the reading width of dialogs.
    readonly property real maxTextWidth: Theme.sizes.dialogWidth - 2 * Theme.spacing.xl

    spacing: Theme.spacing.m

    BusyIndicator {
        objectName: "dialogSpinner"
        anchors.horizontalCenter: parent.horizontalCenter
        running: true
        implicitWidth: Theme.sizes.spinner
        implicitHeight: Theme.sizes.spinner
        Material.accent: Theme.primaryAccent
    }
    Text {
        objectName: "spinnerMessage"
        visible: root.message.length > 0
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, root.maxTextWidth)
        horizontalAlignment: Text.AlignHCenter
        text: root.message
        font: Theme.bodyMedium.font
        color: Theme.bodyMedium.color
        wrapMode: Text.Wrap
    }
    Text {
        objectName: "spinnerSubtitle"
        visible: root.subtitle.length > 0
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, root.maxTextWidth)
        horizontalAlignment: Text.AlignHCenter
        text: root.subtitle
        font: Theme.bodySmall.font
        color: Theme.bodySmall.color
        wrapMode: Text.Wrap
    }
}
