import QtQuick
import QtQuick.Layouts
import Movara.Shared

// One titled panel of the kit gallery.
Rectangle {
    id: root
    required property string title
    default property alias content: column.data

    Layout.fillWidth: true
    Layout.alignment: Qt.AlignTop
    implicitHeight: column.implicitHeight + 2 * Theme.spacing.l
    color: Theme.background05
    radius: Theme.shapes.input
    border.width: Theme.shapes.border
    border.color: Theme.foreground

    Column {
        id: column
        x: Theme.spacing.l
        y: Theme.spacing.l
        width: parent.width - 2 * Theme.spacing.l
        spacing: Theme.spacing.m

        Heading2 {
            width: parent.width
            text: root.title
        }
    }
}
