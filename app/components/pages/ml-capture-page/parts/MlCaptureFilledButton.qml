import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A large button of the capture screens: filled in its colour with bold writing, or outlined in it with
// writing of that colour; grey while disabled.
Button {
    id: root
    property color fill: Theme.primaryAccent
    property bool outlined: false
    property string iconName: ""
    property int pixelSize: 18
    /// The writing on the fill; the bar's buttons write white on every colour.
    property color writing: Theme.colorForBackground(root.shown)

    readonly property color shown: root.enabled ? root.fill : "#9E9E9E"

    contentItem: Row {
        spacing: Theme.spacing.xs
        MaterialIcon {
            visible: root.iconName !== ""
            anchors.verticalCenter: parent.verticalCenter
            name: root.iconName
            color: label.color
        }
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font.bold: true
            font.pixelSize: root.pixelSize
            color: root.outlined ? root.shown : root.writing
        }
    }
    background: Rectangle {
        implicitWidth: 120
        implicitHeight: 48
        radius: 24
        color: root.outlined ? "transparent" : root.shown
        border.width: root.outlined ? 2 : 0
        border.color: root.shown
        opacity: root.down ? 0.8 : 1
    }
}
