import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared

// The frame of a transient message: a symbol, the message wrapping beside it, and a close symbol, all in
// the text colour that stays readable on the bar's background.
Rectangle {
    id: root
    required property string message
    required property string iconName
    required property color background

    property string actionText: ""

    signal closeClicked()
    signal actionClicked()

    readonly property color foreground: Theme.colorForBackground(root.background)

    color: root.background
    radius: Theme.shapes.snackbar
    implicitHeight: row.implicitHeight + 2 * Theme.spacing.m
    implicitWidth: Theme.sizes.snackbarMaxWidth

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: Theme.spacing.l
        anchors.rightMargin: Theme.spacing.xs
        anchors.topMargin: Theme.spacing.m
        anchors.bottomMargin: Theme.spacing.m
        spacing: Theme.spacing.s

        MaterialIcon {
            objectName: "snackbarIcon"
            Layout.alignment: Qt.AlignTop
            name: root.iconName
            color: root.foreground
        }
        Text {
            objectName: "snackbarMessage"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            text: root.message
            font: Theme.bodyMedium.font
            color: root.foreground
            wrapMode: Text.Wrap
        }
        Button {
            objectName: "snackbarAction"
            visible: root.actionText.length > 0
            Layout.alignment: Qt.AlignVCenter
            flat: true
            text: root.actionText
            Material.foreground: root.foreground
            onClicked: root.actionClicked()
        }
        ToolButton {
            objectName: "snackbarClose"
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: -Theme.spacing.s
            Layout.bottomMargin: -Theme.spacing.s
            contentItem: MaterialIcon {
                name: "close"
                size: Theme.sizes.iconMedium
                color: root.foreground
            }
            background: Item {}
            onClicked: root.closeClicked()
        }
    }
}
