import QtQuick
import Movara.Shared

// A pill with its label and a drop-down arrow; taps only while enabled.
Rectangle {
    id: root
    required property string label
    signal tapped()

    implicitWidth: content.implicitWidth + 2 * Theme.spacing.m
    implicitHeight: 40
    width: implicitWidth
    height: implicitHeight
    radius: height / 2
    color: Theme.foreground
    opacity: root.enabled ? 1 : 0.6

    Row {
        id: content
        anchors.centerIn: parent
        spacing: Theme.spacing.xs
        Text {
            objectName: "chipLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            color: Theme.text
            font: Theme.labelLarge.font
        }
        MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "arrow_drop_down"; size: Theme.sizes.iconMedium; color: Theme.text }
    }
    TapHandler {
        enabled: root.enabled
        onTapped: root.tapped()
    }
}
