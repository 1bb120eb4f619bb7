import QtQuick
import QtQuick.Controls
import Movara.Shared

// One option of a choice input: a card drawn in the accent while chosen, its content in the colour readable
// on its fill; the whole card is the tap target while `tappable`.
MyCard {
    id: root
    property bool chosen: false
    default property alias rowContent: row.data

    readonly property color fill: root.chosen ? Theme.primaryAccent : Theme.foreground
    readonly property color ink: Theme.colorForBackground(root.fill)

    width: parent ? parent.width : implicitWidth
    implicitHeight: row.implicitHeight + 2 * Theme.spacing.m
    color: root.fill
    radius: Theme.shapes.pill

    content: Row {
        id: row
        x: Theme.spacing.l
        width: root.width - 2 * Theme.spacing.l
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacing.m
    }
}
