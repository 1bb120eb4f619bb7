import QtQuick
import QtQuick.Layouts
import Movara.Shared

// A panel beside the schedule editor's main column, set off by a border on its left side.
Item {
    id: root
    default property alias content: body.data

    Layout.fillHeight: true
    Rectangle {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 2
        color: Theme.foreground
    }
    Item {
        id: body
        anchors.fill: parent
        anchors.leftMargin: 2
    }
}
