import QtQuick
import QtQuick.Layouts
import Movara.Shared

// A choice of the start page: an icon tile, a title over a subtitle and an arrow; the whole card is the
// button. The highlighted form has an accent border and icon, the muted one a faint border.
MyCard {
    id: root
    required property string iconName
    required property string title
    required property string subtitle
    property bool isSecondary: false

    tappable: true
    implicitHeight: row.implicitHeight + 2 * Theme.spacing.l
    color: Theme.background00
    borderWidth: root.isSecondary ? 1 : 2
    borderColor: root.isSecondary ? Qt.rgba(Theme.mutedText.r, Theme.mutedText.g, Theme.mutedText.b, 0.3) : Theme.primaryAccent

    RowLayout {
        id: row
        x: Theme.spacing.l
        width: parent.width - 2 * Theme.spacing.l
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacing.m

        Rectangle {
            implicitWidth: 48
            implicitHeight: 48
            radius: Theme.shapes.input
            color: root.isSecondary ? Theme.background05
                                    : Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.1)
            MaterialIcon {
                anchors.centerIn: parent
                name: root.iconName
                size: 24
                color: root.isSecondary ? Theme.text : Theme.primaryAccent
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing.xxs
            Text {
                Layout.fillWidth: true
                text: root.title
                font.family: Theme.titleMedium.font.family
                font.pixelSize: Theme.titleMedium.font.pixelSize
                font.weight: Font.DemiBold
                color: Theme.text
                elide: Text.ElideRight
            }
            Text {
                Layout.fillWidth: true
                text: root.subtitle
                font: Theme.bodySmall.font
                color: Theme.mutedText
                wrapMode: Text.Wrap
            }
        }
        MaterialIcon {
            name: "arrow_forward_ios"
            size: Theme.sizes.iconSmall
            color: Theme.mutedText
        }
    }
}
