import QtQuick
import QtQuick.Layouts
import Movara.Shared

// One option row of a schedule: an icon, the label and an optional second line; the whole row is pressed.
Rectangle {
    id: root
    property string icon
    property string label
    property string subtitle
    signal clicked()

    implicitHeight: row.implicitHeight + 2 * Theme.spacing.s
    radius: 8
    color: tap.pressed ? Theme.background10 : Theme.background05

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: Theme.spacing.m
        anchors.rightMargin: Theme.spacing.m
        spacing: Theme.spacing.m
        MaterialIcon { name: root.icon; size: 22; color: Theme.primaryAccent }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                objectName: "optionLabel"
                Layout.fillWidth: true
                text: root.label
                font: Theme.titleSmall.font
                color: Theme.text
                elide: Text.ElideRight
            }
            Text {
                objectName: "optionSubtitle"
                Layout.fillWidth: true
                visible: root.subtitle !== ""
                text: root.subtitle
                font: Theme.bodySmall.font
                color: Theme.textAlpha
                elide: Text.ElideRight
            }
        }
        MaterialIcon { name: "chevron_right"; size: 20; color: Theme.textAlpha }
    }
    TapHandler { id: tap; onTapped: root.clicked() }
}
