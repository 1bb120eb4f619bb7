import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared

// One machine a scan found; the chosen one is tinted and checked.
Rectangle {
    id: root
    objectName: "deviceTile"
    required property string deviceId
    required property string name
    required property bool chosen
    signal tapped()

    implicitHeight: tileRow.implicitHeight + 2 * Theme.spacing.s
    radius: 8
    color: root.chosen ? Qt.alpha(Theme.primaryAccent, 0.12) : Qt.alpha(Theme.mutedText, 0.06)
    border.width: root.chosen ? 1 : 0
    border.color: Theme.primaryAccent

    RowLayout {
        id: tileRow
        x: Theme.spacing.s
        y: Theme.spacing.s
        width: parent.width - 2 * Theme.spacing.s
        spacing: Theme.spacing.s
        MaterialIcon {
            name: "bluetooth"
            size: Theme.sizes.iconMedium
            color: root.chosen ? Theme.primaryAccent : Theme.mutedText
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Label {
                objectName: "deviceName"
                Layout.fillWidth: true
                text: root.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.bold: true
                color: root.chosen ? Theme.primaryAccent : Theme.text
            }
            Label {
                Layout.fillWidth: true
                text: root.deviceId
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: Theme.labelSmall.font
                color: Theme.mutedText
            }
        }
        MaterialIcon {
            objectName: "chosenMark"
            visible: root.chosen
            name: "check_circle"
            size: Theme.sizes.iconMedium
            color: Theme.primaryAccent
        }
    }

    TapHandler { onTapped: root.tapped() }
}
