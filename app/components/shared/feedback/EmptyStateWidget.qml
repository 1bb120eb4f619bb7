import QtQuick
import Movara.Shared

// What a list or page shows when it has nothing to show: a large faint symbol, a message, and optionally
// an action below it.
Item {
    id: root
    required property string iconName
    required property string message
    /// A line under the message; none shows only the message.
    property string text: ""
    property Component action: null
    property real iconSize: Theme.sizes.emptyStateIcon

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    Column {
        id: column
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width)

        MaterialIcon {
            objectName: "emptyStateIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            name: root.iconName
            size: root.iconSize
            color: Theme.faintText
        }
        Item { width: 1; height: Theme.spacing.l }
        Text {
            objectName: "emptyStateMessage"
            width: Math.min(implicitWidth, root.width)
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            text: root.message
            font: Theme.titleLarge.font
            color: Theme.mutedText
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "emptyStateText"
            visible: root.text.length > 0
            topPadding: Theme.spacing.s
            width: Math.min(implicitWidth, root.width)
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            text: root.text
            font: Theme.bodyMedium.font
            color: Theme.mutedText
            wrapMode: Text.Wrap
        }
        Item {
            objectName: "emptyStateActionGap"
            visible: root.action !== null
            width: 1
            height: Theme.spacing.xl
        }
        Loader {
            objectName: "emptyStateAction"
            anchors.horizontalCenter: parent.horizontalCenter
            active: root.action !== null
            visible: active
            sourceComponent: root.action
        }
    }
}
