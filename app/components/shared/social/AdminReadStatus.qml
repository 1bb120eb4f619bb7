import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// The administrators' read receipt of a message: a double check in the accent colour once somebody but
// the sender has read it, else a faded mark; the tooltip says who read it.
Item {
    id: root
    required property bool read
    required property string tooltip
    // The faded mark of an unread message: "done" in the thread rows, "close" on the message cards.
    property string unreadIcon: "done"

    implicitWidth: 14
    implicitHeight: 14

    MaterialIcon {
        objectName: "receiptIcon"
        anchors.centerIn: parent
        name: root.read ? "done_all" : root.unreadIcon
        size: 14
        color: root.read ? Theme.primaryAccent : Qt.alpha(Theme.textAlpha, 0.5)
    }
    HoverHandler { id: hover }
    ToolTip.visible: hover.hovered
    ToolTip.text: root.tooltip
}
